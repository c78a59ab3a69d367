#include "quillbox_app.h"

#include "ui/app/interface_language.h"
#include "ui/app/startup_gate.h"
#include "ui/designer/designer_recovery.h"
#include "ui/docket/docket_recovery.h"
#include "ui/help/help_page.h"
#include "ui/shell/app_analytics.h"
#include "ui/shell/app_bar.h"
#include "ui/shell/page_stack.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace quillbox {

QuillboxApp::QuillboxApp(const StorageLayout &storage, AppSettings &settings,
                         PlatformServices &platform, PageFactory homePage, QWidget *parent)
    : QWidget(parent)
    , m_appBar(new AppBar(this))
    , m_pages(new PageStack(this))
    , m_language(new InterfaceLanguage(this))
{
    setObjectName(QStringLiteral("quillboxApp"));
    // Narrower than this the title bar's buttons leave no room for a title.
    setMinimumSize(minimumWindowSize);
    m_context.storage = storage;
    m_context.settings = &settings;
    m_context.platform = &platform;
    m_context.pages = m_pages;
    m_context.openHelp = [this](const std::optional<QString> &topicId) {
        // Help's own Help entry moves within the open page instead of stacking another.
        if (auto *help = qobject_cast<HelpPage *>(m_pages->currentPage()))
            help->showTopicOrStart(topicId);
        else
            m_pages->push(new HelpPage(m_context, topicId));
    };
    m_context.showHome = [this, homePage] {
        // Queued: the page that asks is among those replaced.
        QMetaObject::invokeMethod(
            this, [this, homePage] { m_pages->resetTo(homePage(m_context)); },
            Qt::QueuedConnection);
    };

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appBar);
    layout->addWidget(m_pages, 1);

    m_language->apply(settings.locale());
    connect(&settings, &AppSettings::localeChanged, this, [this](const AppLocale &locale) {
        m_language->apply(locale);
        retranslateAll();
    });
    connect(m_pages, &PageStack::currentPageChanged, this, [this](Page *page) {
        m_appBar->showPage(page, m_pages->depth() > 1);
        if (page) {
            connect(page, &Page::chromeChanged, m_appBar, &AppBar::refresh, Qt::UniqueConnection);
            connect(page, &Page::chromeChanged, this, &QuillboxApp::updateWindowTitle,
                    Qt::UniqueConnection);
            AppAnalytics::screenViewed(page->metaObject()->className());
        }
        updateWindowTitle();
    });
    connect(m_appBar, &AppBar::backRequested, m_pages, &PageStack::requestPop);
    installShortcuts();

    auto *gate = new StartupGate(m_context);
    connect(gate, &StartupGate::ready, this, [this, homePage] {
        m_pages->resetTo(homePage(m_context));
        // Once the home page is on screen, behind the question.
        QTimer::singleShot(0, this, [this] {
            offerDocketRecovery(m_context, this);
            offerTemplateRecovery(m_context, this);
        });
    });
    m_pages->resetTo(gate);
}

void QuillboxApp::updateWindowTitle()
{
    // The task bar tells windows apart by what each has open; "[*]" marks unsaved changes.
    if (!m_pages)
        return;
    const Page *page = m_pages->currentPage();
    const QString name = page ? page->documentName() : QString();
    const QString program = QStringLiteral("Quillbox");
    setWindowTitle(name.isEmpty() ? program : name + QStringLiteral("[*] — ") + program);
    setWindowModified(page && page->hasUnsavedChanges());
}

QuillboxApp::~QuillboxApp()
{
    // Pages hold a reference to the context: they go before it does. A page may still signal
    // while it goes; the shell no longer listens by then.
    m_pages->disconnect(this);
    delete std::exchange(m_pages, nullptr);
}

void QuillboxApp::retranslateAll()
{
    for (Page *page : m_pages->pages())
        page->retranslate();
    m_appBar->refresh();
}

void QuillboxApp::installShortcuts()
{
    // On the window, not on the back button: a button's setText() replaces its shortcut,
    // and the window's keys must not depend on what the title bar shows.
    const auto add = [this](const QKeySequence &keys, void (QuillboxApp::*slot)()) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
        return shortcut;
    };
    add(QKeySequence::Back, &QuillboxApp::goBack);
    add(QKeySequence(Qt::Key_Escape), &QuillboxApp::escape);
    add(QKeySequence::HelpContents, &QuillboxApp::openHelpForCurrentPage);
    m_mirroredBack = add(QKeySequence(Qt::ALT | Qt::Key_Right), &QuillboxApp::goBack);
    m_mirroredBack->setEnabled(layoutDirection() == Qt::RightToLeft);
}

void QuillboxApp::goBack()
{
    if (m_pages->depth() > 1)
        m_pages->requestPop();
}

void QuillboxApp::escape()
{
    Page *page = m_pages->currentPage();
    if (page && page->closeOverlay())
        return;
    goBack();
}

void QuillboxApp::openHelpForCurrentPage()
{
    Page *page = m_pages->currentPage();
    if (page && m_context.openHelp)
        m_context.openHelp(page->helpTopicId());
}

void QuillboxApp::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange && m_mirroredBack)
        m_mirroredBack->setEnabled(layoutDirection() == Qt::RightToLeft);
    QWidget::changeEvent(event);
}

void QuillboxApp::closeEvent(QCloseEvent *event)
{
    // Each open page may hold work: the topmost asks first, and one refusal keeps the window.
    const QList<Page *> pages = m_pages->pages();
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        if (!(*page)->canClose()) {
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}

void QuillboxApp::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::BackButton) {
        m_pages->requestPop();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace quillbox
