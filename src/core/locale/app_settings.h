#pragma once

#include "core/locale/app_locale.h"
#include "core/locale/preferences_store.h"
#include "core/result.h"

#include <QObject>

namespace quillbox {

// The series chosen on this computer, else the default of its name (see defaultSeriesFor).
QString docketSeriesSetting(const PreferencesStore &store);

// The one settings object of the application: the chosen locale, kept in the preferences
// store and announced to every listener (pages re-translate themselves on localeChanged).
class AppSettings : public QObject
{
    Q_OBJECT

public:
    inline static const QString languageKey = QStringLiteral("app_language_code");
    inline static const QString countryKey = QStringLiteral("app_country_code");
    inline static const QString keepDocketPdfKey = QStringLiteral("keep_docket_pdf");
    inline static const QString documentsFolderKey = QStringLiteral("documents_folder");
    inline static const QString docketSeriesKey = QStringLiteral("docket_series");

    explicit AppSettings(PreferencesStore &store, QObject *parent = nullptr);

    const AppLocale &locale() const { return m_locale; }
    PreferencesStore &store() const { return m_store; }

    // Reads the stored locale without announcing it: it runs before any page exists.
    Result<void> load();
    // Announces a different locale at once, then stores it. A failed write leaves the new
    // locale in effect for this run and returns the error.
    Result<void> setLocale(const AppLocale &locale);

    // Whether submitting also keeps a PDF beside the docket's image; off until chosen.
    bool keepDocketPdf() const { return m_store.boolean(keepDocketPdfKey).value_or(false); }
    Result<void> setKeepDocketPdf(bool keep) { return m_store.setBoolean(keepDocketPdfKey, keep); }

    // The folder that holds the `quillbox` tree when the user chose one (it may be shared with
    // other computers); empty for the platform's documents folder. Kept on this computer only.
    QString documentsFolder() const
    {
        return m_store.string(documentsFolderKey).value_or(QString());
    }
    Result<void> setDocumentsFolder(const QString &folder)
    {
        return m_store.setString(documentsFolderKey, folder);
    }

    // This computer's series, which "{series}" in numbering patterns stands for (see
    // docketSeriesSetting).
    QString docketSeries() const { return docketSeriesSetting(m_store); }
    Result<void> setDocketSeries(const QString &series);

signals:
    void localeChanged(const quillbox::AppLocale &locale);

private:
    PreferencesStore &m_store;
    AppLocale m_locale{QStringLiteral("en"), QString(), QStringLiteral("US")};
};

} // namespace quillbox
