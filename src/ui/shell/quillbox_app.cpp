/*
 * Builds the main window: an app bar over a page stack, sharing one context that every page
 * receives. The context carries storage, settings, platform services, the stack and a help opener.
 * A startup gate is shown first; when it reports ready, the stack is replaced by the home page and
 * docket recovery is offered. A change of locale re-applies the interface language and
 * retranslates every page and the bar.
 */
#include "quillbox_app.h"

#include "ui/docket/docket_recovery.h"
#include "ui/help/help_page.h"
#include "ui/shell/app_analytics.h"
#include "ui/shell/app_bar.h"
#include "ui/shell/interface_language.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/startup_gate.h"

#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace quillbox {

QuillboxApp::QuillboxApp(const StorageLayout &storage, AppSettings &settings,
                         PlatformServices &platform, PageFactory homePage, QWidget *parent)
    : QWidget(parent)
    , m_appBar(new AppBar(this))
    , m_pages(new PageStack(this))
    , m_language(new InterfaceLanguage(this))
{
    setObjectName(QStringLiteral("quillboxApp"));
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

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appBar);
    layout->addWidget(m_pages, 1);

    // The language is applied before the gate is built, so the first page already reads the chosen
    // language.
    m_language->apply(settings.locale());
    connect(&settings, &AppSettings::localeChanged, this, [this](const AppLocale &locale) {
        m_language->apply(locale);
        retranslateAll();
    });
    // Each new current page tells the bar whether going back is possible, which needs more than
    // one page. UniqueConnection stops a page that becomes current again from being connected
    // twice.
    connect(m_pages, &PageStack::currentPageChanged, this, [this](Page *page) {
        m_appBar->showPage(page, m_pages->depth() > 1);
        if (page) {
            connect(page, &Page::chromeChanged, m_appBar, &AppBar::refresh, Qt::UniqueConnection);
            AppAnalytics::screenViewed(page->metaObject()->className());
        }
    });
    connect(m_appBar, &AppBar::backRequested, m_pages, &PageStack::requestPop);

    auto *gate = new StartupGate(m_context);
    connect(gate, &StartupGate::ready, this, [this, homePage] {
        // The home-page factory is called only now, once the gate is done, with the context fully
        // filled in.
        m_pages->resetTo(homePage(m_context));
        // Once the home page is on screen, behind the question.
        QTimer::singleShot(0, this, [this] { offerDocketRecovery(m_context, this); });
    });
    m_pages->resetTo(gate);
}

QuillboxApp::~QuillboxApp()
{
    // Pages hold a reference to the context: they go before it does.
    delete m_pages;
}

void QuillboxApp::retranslateAll()
{
    // Every page in the stack is retranslated, not only the visible one, so pages revealed by
    // going back already show the new language.
    for (Page *page : m_pages->pages())
        page->retranslate();
    m_appBar->refresh();
}

void QuillboxApp::mousePressEvent(QMouseEvent *event)
{
    // The mouse's back button acts like the bar's back arrow; accepting the event keeps it from
    // going any further.
    if (event->button() == Qt::BackButton) {
        m_pages->requestPop();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace quillbox
