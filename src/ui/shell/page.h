#pragma once

#include "ui/shell/app_context.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;

namespace quillbox {

// An extra entry a page puts in front of the standard entries of its overflow menu.
struct AppTopMenuItem
{
    QString label;
    std::function<void()> onSelected;
    QString objectName;
    // Shown beside the label; the page itself handles the key.
    QKeySequence shortcut;
    // Asked each time the menu opens; none means always enabled.
    std::function<bool()> isEnabled;
};

// One screen of the application. The shell shows its title and actions in the app bar,
// asks canLeave() before going back, and calls retranslate() when the language changes.
class Page : public QWidget
{
    Q_OBJECT

public:
    explicit Page(AppContext &context, QWidget *parent = nullptr);

    virtual QString title() const = 0;
    // The help topic the overflow menu's Help entry opens; none opens the help start.
    virtual std::optional<QString> helpTopicId() const { return std::nullopt; }
    virtual QList<AppTopMenuItem> leadingMenuItems() const { return {}; }
    // Buttons shown in the app bar before the overflow menu.
    virtual QList<QAction *> appBarActions() const { return {}; }
    // False keeps the page open (e.g. after a "discard changes?" question was declined).
    virtual bool canLeave() { return true; }
    // Asked when the window is closed with the page open; false keeps the program running.
    virtual bool canClose() { return true; }
    // Escape first closes what the page has open over itself (a drawer); true when it did,
    // otherwise Escape goes back.
    virtual bool closeOverlay() { return false; }
    // Rebuilds every visible text from the current language.
    virtual void retranslate() {}
    // What the page has open (a template, a docket), named in the window's title; none for
    // pages that show no document of their own.
    virtual QString documentName() const { return {}; }
    // True while the open document has changes that are not saved.
    virtual bool hasUnsavedChanges() const { return false; }

    AppContext &context() const { return m_context; }
    AppLocalizations texts() const { return m_context.texts(); }

signals:
    // The title, the app-bar actions, the document's name or its unsaved state changed.
    void chromeChanged();

private:
    AppContext &m_context;
};

} // namespace quillbox
