#pragma once

#include "core/l10n/app_localizations.h"
#include "core/locale/app_locale.h"
#include "core/model/form_enums.h"

#include <QString>

class QComboBox;

namespace quillbox {

// A default of the current date or time takes no currency.
bool isDateOrTime(DefaultTextMode mode);

// The working currency of an input and its drop-down (the input editor's and the property
// panel's). The stored mode and code stay as they are until the user chooses an item, so
// showing and saving changes nothing.
class CurrencyChoice
{
public:
    // Fills `combo` with None, the locale's currency and the offered ones.
    CurrencyChoice(QComboBox *combo, const AppLocalizations &texts, const AppLocale &locale,
                   InputCurrencyMode mode, const QString &code);

    InputCurrencyMode mode() const { return m_mode; }
    const QString &code() const { return m_code; }

    // The item the user chose.
    void choose(int index);
    void clear();
    // Shows the working value; disabled (and showing None) for a date or time default.
    void show(DefaultTextMode defaultMode);

private:
    QComboBox *m_combo;
    InputCurrencyMode m_mode;
    QString m_code;
    QString m_storedCode;
    // The data of the item that shows the specific currency.
    QString m_specificItem;
};

} // namespace quillbox
