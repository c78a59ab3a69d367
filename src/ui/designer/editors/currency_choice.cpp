/*
 * Holds an input's working currency mode and code beside a combo box whose item data say what each
 * item means. An empty string stands for none, localeCurrencyChoice for the locale's currency, a
 * symbol for an offered currency, and storedCurrencyItem for a stored code that no offered item
 * matches. The constructor fills the combo, and choose turns a picked index into a mode and code.
 * show only selects and enables the item for the working value, so mode and code change only
 * through choose or clear.
 */
#include "currency_choice.h"

#include <QComboBox>

#include <algorithm>

namespace quillbox {
namespace {

// Data of the currency item that shows a stored value none of the offered items stands for.
const QString storedCurrencyItem = QStringLiteral("__stored__");

} // namespace

bool isDateOrTime(DefaultTextMode mode)
{
    return mode == DefaultTextMode::date || mode == DefaultTextMode::time;
}

CurrencyChoice::CurrencyChoice(QComboBox *combo, const AppLocalizations &texts,
                               const AppLocale &locale, InputCurrencyMode mode, const QString &code)
    : m_combo(combo)
    , m_mode(mode)
    , m_code(code)
    , m_storedCode(code)
{
    combo->addItem(texts.none(), QString());
    combo->addItem(texts.localeCurrencyOption(currencySymbolForLocale(locale)),
                   localeCurrencyChoice);
    for (const AppCurrencyOption &option : appCurrencyOptions())
        combo->addItem(option.symbol, option.symbol);
    if (mode == InputCurrencyMode::specific) {
        const QString shown = currencySelectionMenuValue(code, locale);
        // A stored code that no offered item shows gets its own item marked storedCurrencyItem, so
        // choosing it brings back the stored code unchanged. When shown is empty, no item is added
        // and show falls back to None.
        const bool offered =
            !shown.isEmpty() && shown != localeCurrencyChoice && combo->findData(shown) >= 0;
        m_specificItem = offered ? shown : storedCurrencyItem;
        if (!offered && !shown.isEmpty())
            combo->addItem(shown, storedCurrencyItem);
    }
}

void CurrencyChoice::choose(int index)
{
    const QString value = m_combo->itemData(index).toString();
    if (value.isEmpty()) {
        m_mode = InputCurrencyMode::none;
        m_code.clear();
    } else if (value == localeCurrencyChoice) {
        m_mode = InputCurrencyMode::locale;
        m_code.clear();
    } else {
        m_mode = InputCurrencyMode::specific;
        m_code = value == storedCurrencyItem ? m_storedCode : value;
        m_specificItem = value;
    }
}

void CurrencyChoice::clear()
{
    m_mode = InputCurrencyMode::none;
    m_code.clear();
}

void CurrencyChoice::show(DefaultTextMode defaultMode)
{
    int index = 0;
    // A date or time default shows None and disables the combo but keeps the working mode, so
    // switching the default back shows the currency again.
    if (!isDateOrTime(defaultMode) && m_mode == InputCurrencyMode::locale)
        index = m_combo->findData(localeCurrencyChoice);
    else if (!isDateOrTime(defaultMode) && m_mode == InputCurrencyMode::specific)
        index = std::max(0, m_combo->findData(m_specificItem));
    m_combo->setCurrentIndex(index);
    m_combo->setEnabled(!isDateOrTime(defaultMode));
}

} // namespace quillbox
