#pragma once

#include "ui/shell/app_context.h"

#include <QSize>
#include <QWidget>

#include <functional>

class QShortcut;

namespace quillbox {

class AppBar;
class InterfaceLanguage;
class Page;
class PageStack;

// The root of the interface: the title bar over the page stack. It starts on the start-up
// gate, then shows the home page, and re-translates every open page when the locale changes.
class QuillboxApp : public QWidget
{
    Q_OBJECT

public:
    using PageFactory = std::function<Page *(AppContext &)>;
    static constexpr QSize minimumWindowSize{480, 400};

    QuillboxApp(const StorageLayout &storage, AppSettings &settings, PlatformServices &platform,
                PageFactory homePage, QWidget *parent = nullptr);
    ~QuillboxApp() override;

    AppContext &context() { return m_context; }
    PageStack *pages() const { return m_pages; }
    AppBar *appBar() const { return m_appBar; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslateAll();
    void updateWindowTitle();
    void installShortcuts();
    // Back as the arrow in the title bar would go: nothing on the first page.
    void goBack();
    void escape();
    void openHelpForCurrentPage();

    AppContext m_context;
    AppBar *m_appBar;
    PageStack *m_pages;
    InterfaceLanguage *m_language;
    // Alt+Right goes back where the back arrow points right (right-to-left languages).
    QShortcut *m_mirroredBack = nullptr;
};

} // namespace quillbox
