/*
 * Holds the string ids of the widgets that tests read or fill for two built-in templates. Each
 * template has its own namespace, so names used by both, such as quantity and notes, do not clash.
 * Each id is an inline QString constant, so every test file that includes this header shares one
 * object per id.
 */
#pragma once

#include <QString>

// The widget ids of the built-in templates that tests drive, by what each widget is.

namespace receiptIds {
inline const QString receiptNumber = QStringLiteral("w_1718841782597664"); // numbers itself
inline const QString date = QStringLiteral("w_1718841783049596");
inline const QString time = QStringLiteral("w_1718841783509447");
inline const QString paidBy = QStringLiteral("w_1718841783977217");
inline const QString receivedFrom = QStringLiteral("w_1718841784452906"); // required
inline const QString phone = QStringLiteral("w_1718841784936514");        // plain text
inline const QString quantity = QStringLiteral("w_1718841788543502");
inline const QString notes = QStringLiteral("w_1718841795629676");
inline const QString signature = QStringLiteral("w_1718841796271664");
} // namespace receiptIds

namespace invoiceIds {
// The ids must match the widget ids in the built-in template exactly, character for character, or
// a lookup by id finds no widget.
inline const QString invoiceNumber = QStringLiteral("w_1718841661931429"); // numbers itself
inline const QString customer = QStringLiteral("w_1718841664230684");      // required
inline const QString billingAddress = QStringLiteral("w_1718841665205819");
inline const QString poNumber = QStringLiteral("w_1718841666212630"); // plain text
// The suffixes 1 and 2 tell apart two sets of quantity, price and amount widgets.
inline const QString quantity1 = QStringLiteral("w_1718841670556634");
inline const QString price1 = QStringLiteral("w_1718841671135270");
inline const QString amount1 = QStringLiteral("w_1718841671721825");
inline const QString quantity2 = QStringLiteral("w_1718841673529004");
inline const QString price2 = QStringLiteral("w_1718841674147235");
inline const QString amount2 = QStringLiteral("w_1718841674773385");
inline const QString subtotal = QStringLiteral("w_1718841686952192");
inline const QString notes = QStringLiteral("w_1718841686451824");
} // namespace invoiceIds
