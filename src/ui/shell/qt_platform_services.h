#pragma once

#include "core/l10n/app_localizations.h"
#include "core/locale/settings_preferences_store.h"
#include "ui/shell/platform_services.h"

#include <functional>
#include <memory>

namespace quillbox {

// The desktop implementation: native file dialogs, the share window, the default browser.
class QtPlatformServices : public PlatformServices
{
public:
    std::optional<QString> openFile(QWidget *parent, const QString &title,
                                    const QStringList &nameFilters,
                                    const QString &startFolder = {}) override;
    std::optional<QString> saveFile(QWidget *parent, const QString &title,
                                    const QString &suggestedPath,
                                    const QStringList &nameFilters) override;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title,
                                        const QString &startFolder) override;
    Result<void> share(QWidget *parent, const ShareRequest &request) override;
    void sendMail(const MailRequest &request, MailDone done) override;
    PrinterChoice choosePrinter(QWidget *parent, const QString &documentName) override;
    bool openUrl(const QUrl &url) override;
    PreferencesStore &preferences() override { return m_preferences; }

    // Where the share window takes its texts from (the settings' language); English unset.
    void setTexts(std::function<AppLocalizations()> texts) { m_texts = std::move(texts); }
    // How a message reaches the mail program: `xdg-email` unless the host knows better (the
    // system's mail interface on Windows).
    void setMailSender(MailSender sender) { m_mailSender = std::move(sender); }

private:
    QSettingsPreferencesStore m_preferences;
    std::function<AppLocalizations()> m_texts;
    MailSender m_mailSender;
};

} // namespace quillbox
