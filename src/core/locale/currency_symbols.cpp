/*
 * Holds a fixed table from ISO 4217 codes to short display symbols and answers lookups from it.
 */
#include "currency_symbols.h"

#include <QHash>

namespace quillbox {
namespace {

const QHash<QString, QString> &symbols()
{
    // Built once on first use and shared by every lookup. Many codes share a symbol ("$", "din",
    // "kr", "Rial"), and some map to their own code, so a symbol cannot be turned back into a
    // code. Keys are uppercase and lookups are exact, so "usd" finds nothing.
    static const QHash<QString, QString> table{
        {"AFN", "Af."},  {"TOP", "T$"},   {"MGA", "Ar"},   {"THB", "฿"},    {"PAB", "B/."},
        {"ETB", "Birr"}, {"VES", "Bs"},   {"BOB", "Bs"},   {"GHS", "GHS"},  {"CRC", "₡"},
        {"NIO", "C$"},   {"GMD", "GMD"},  {"MKD", "din"},  {"BHD", "din"},  {"DZD", "din"},
        {"IQD", "din"},  {"JOD", "din"},  {"KWD", "din"},  {"LYD", "din"},  {"RSD", "din"},
        {"TND", "din"},  {"AED", "dh"},   {"MAD", "dh"},   {"STD", "Db"},   {"BSD", "$"},
        {"FJD", "$"},    {"GYD", "$"},    {"KYD", "$"},    {"LRD", "$"},    {"SBD", "$"},
        {"SRD", "$"},    {"AUD", "$"},    {"BBD", "$"},    {"BMD", "$"},    {"BND", "$"},
        {"BZD", "$"},    {"CAD", "$"},    {"HKD", "$"},    {"JMD", "$"},    {"NAD", "$"},
        {"NZD", "$"},    {"SGD", "$"},    {"TTD", "$"},    {"TWD", "NT$"},  {"USD", "$"},
        {"XCD", "$"},    {"VND", "₫"},    {"AMD", "Dram"}, {"CVE", "CVE"},  {"EUR", "€"},
        {"AWG", "Afl."}, {"HUF", "Ft"},   {"BIF", "FBu"},  {"CDF", "FrCD"}, {"CHF", "CHF"},
        {"DJF", "Fdj"},  {"GNF", "FG"},   {"RWF", "RF"},   {"XOF", "CFA"},  {"XPF", "FCFP"},
        {"KMF", "CF"},   {"XAF", "FCFA"}, {"HTG", "HTG"},  {"PYG", "Gs"},   {"UAH", "₴"},
        {"PGK", "PGK"},  {"LAK", "₭"},    {"CZK", "Kč"},   {"SEK", "kr"},   {"ISK", "kr"},
        {"DKK", "kr"},   {"NOK", "kr"},   {"HRK", "kn"},   {"MWK", "MWK"},  {"ZMK", "ZWK"},
        {"AOA", "Kz"},   {"MMK", "K"},    {"GEL", "GEL"},  {"LVL", "Ls"},   {"ALL", "Lek"},
        {"HNL", "L"},    {"SLL", "SLL"},  {"MDL", "MDL"},  {"RON", "RON"},  {"BGN", "lev"},
        {"SZL", "SZL"},  {"TRY", "TL"},   {"LTL", "Lt"},   {"LSL", "LSL"},  {"AZN", "man."},
        {"BAM", "KM"},   {"MZN", "MTn"},  {"NGN", "₦"},    {"ERN", "Nfk"},  {"BTN", "Nu."},
        {"MRO", "MRO"},  {"MOP", "MOP"},  {"CUP", "$"},    {"CUC", "$"},    {"ARS", "$"},
        {"CLF", "UF"},   {"CLP", "$"},    {"COP", "$"},    {"DOP", "$"},    {"MXN", "$"},
        {"PHP", "₱"},    {"UYU", "$"},    {"FKP", "£"},    {"GIP", "£"},    {"SHP", "£"},
        {"EGP", "E£"},   {"LBP", "L£"},   {"SDG", "SDG"},  {"SSP", "SSP"},  {"GBP", "£"},
        {"SYP", "£"},    {"BWP", "P"},    {"GTQ", "Q"},    {"ZAR", "R"},    {"BRL", "R$"},
        {"OMR", "Rial"}, {"QAR", "Rial"}, {"YER", "Rial"}, {"IRR", "Rial"}, {"KHR", "Riel"},
        {"MYR", "RM"},   {"SAR", "Rial"}, {"BYN", "BYN"},  {"RUB", "₽"},  {"MUR", "Rs"},
        {"SCR", "SCR"},  {"LKR", "Rs"},   {"NPR", "Rs"},   {"INR", "₹"},    {"PKR", "Rs"},
        {"IDR", "Rp"},   {"ILS", "₪"},    {"KES", "Ksh"},  {"SOS", "SOS"},  {"TZS", "TSh"},
        {"UGX", "UGX"},  {"PEN", "S/"},   {"KGS", "KGS"},  {"UZS", "soʼm"}, {"TJS", "Som"},
        {"BDT", "৳"},    {"WST", "WST"},  {"KZT", "₸"},    {"MNT", "₮"},    {"VUV", "VUV"},
        {"KPW", "₩"},    {"KRW", "₩"},    {"JPY", "¥"},    {"CNY", "¥"},    {"PLN", "zł"},
        {"MVR", "Rf"},   {"NLG", "NAf"},  {"ZMW", "ZK"},   {"ANG", "ƒ"},    {"TMT", "TMT"},
    };
    return table;
}

} // namespace

std::optional<QString> simpleCurrencySymbol(const QString &code)
{
    // A miss returns nullopt rather than a default and leaves the fallback to the caller.
    // currencySymbolForCode falls back to the code itself, so "XYZ" is shown as "XYZ".
    const auto found = symbols().constFind(code);
    if (found == symbols().constEnd())
        return std::nullopt;
    return *found;
}

int simpleCurrencySymbolCount()
{
    // The number of distinct keys in the table, narrowed from qsizetype to int.
    return int(symbols().size());
}

} // namespace quillbox
