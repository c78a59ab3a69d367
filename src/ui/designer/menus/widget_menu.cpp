/*
 * Offers the actions for one widget, either as a context menu at a point or as a modal dialog, and
 * carries out the one chosen. Both forms are built from the same entry list and hand back the
 * choice through a local that the item handlers capture. showWidgetMenu then checks again that the
 * page, document and widget are still there before it acts. The duplicate and delete steps push
 * undo commands, and the selection actions also call them inside their own macros.
 * confirmAndDeleteWidget asks before deleting.
 */
#include "widget_menu.h"

#include "edit/widget_commands.h"
#include "ui/designer/editors/resize_dialog.h"
#include "ui/designer/editors/style_editor.h"
#include "ui/designer/menus/designer_icons.h"
#include "ui/shell/dialog_buttons.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/palette.h"

#include "core/storage/template_images.h"

#include <QDateTime>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace quillbox {
namespace {

// Delete is drawn in the destructive colour and every other item in the menu grey.
constexpr QColor deleteRed = palette::destructive;
constexpr QColor itemGrey = palette::designerMenuItem;

struct MenuEntry
{
    WidgetMenuChoice choice;
    const char *objectName;
    DesignerIcon icon;
    QString label;
};

// The order matters: Delete comes last, and both forms add their separator just before it.
QList<MenuEntry> menuEntries(const AppLocalizations &texts)
{
    return {
        {WidgetMenuChoice::editWidget, "editWidgetItem", DesignerIcon::tune, texts.editWidget()},
        {WidgetMenuChoice::editContent, "editContentItem", DesignerIcon::textField,
         texts.editContent()},
        {WidgetMenuChoice::duplicateWidget, "duplicateWidgetItem", DesignerIcon::copy,
         texts.duplicateWidget()},
        {WidgetMenuChoice::deleteWidget, "deleteWidgetItem", DesignerIcon::trash,
         texts.deleteWidget()}};
}

std::optional<WidgetMenuChoice> askInContextMenu(QWidget *parent, const AppLocalizations &texts,
                                                 QPoint at, const QList<QAction *> &extra)
{
    // The menu lives on the stack for the blocking exec below, and the handlers use it as their
    // context, so they go with it.
    QMenu menu(parent);
    menu.setObjectName(QStringLiteral("widgetContextMenu"));
    std::optional<WidgetMenuChoice> chosen;
    for (const MenuEntry &entry : menuEntries(texts)) {
        const bool destructive = entry.choice == WidgetMenuChoice::deleteWidget;
        // The page's extra actions sit between the content items and Delete, behind their own
        // separator. They do not set chosen, so picking one returns nullopt here.
        if (destructive && !extra.isEmpty()) {
            // The page's own actions run themselves, with their keys shown.
            menu.addSeparator();
            menu.addActions(extra);
        }
        if (destructive)
            menu.addSeparator();
        QAction *action = menu.addAction(
            designerIcon(entry.icon, destructive ? deleteRed : itemGrey), entry.label);
        action->setObjectName(QString::fromLatin1(entry.objectName));
        // chosen is captured by reference. exec blocks until the menu closes, so the handler runs
        // while the local still exists.
        QObject::connect(action, &QAction::triggered, &menu,
                         [&chosen, choice = entry.choice] { chosen = choice; });
    }
    menu.exec(at);
    // Closing the menu without picking an item leaves chosen empty.
    return chosen;
}

std::optional<WidgetMenuChoice> askInDialog(QWidget *parent, const AppLocalizations &texts)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("widgetMenuDialog"));
    dialog.setWindowTitle(texts.widgetMenuTitle());
    dialog.setMinimumWidth(metrics::dialogCompactMinWidth);
    // The widgets created below without a parent are reparented to the dialog as the layout takes
    // them.
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(metrics::widgetMenuMargins);
    layout->setSpacing(metrics::spacingPacked);

    auto *title = new QLabel(texts.widgetMenuTitle());
    title->setObjectName(QStringLiteral("widgetMenuTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * metrics::dialogTitleScale);
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);
    layout->addSpacing(metrics::spacing);

    std::optional<WidgetMenuChoice> chosen;
    for (const MenuEntry &entry : menuEntries(texts)) {
        const bool destructive = entry.choice == WidgetMenuChoice::deleteWidget;
        if (destructive) {
            auto *divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            divider->setFrameShadow(QFrame::Plain);
            divider->setStyleSheet(
                QStringLiteral("color: %1;").arg(palette::css(palette::designerMenuDivider)));
            layout->addWidget(divider);
        }
        auto *item = new QPushButton(designerIcon(entry.icon, destructive ? deleteRed : itemGrey),
                                     entry.label);
        item->setObjectName(QString::fromLatin1(entry.objectName));
        item->setFlat(true);
        item->setAutoDefault(false);
        item->setIconSize(QSize(metrics::iconSize, metrics::iconSize));
        item->setMinimumHeight(metrics::menuItemHeight);
        item->setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px; %1")
                                .arg(destructive
                                         ? QStringLiteral("color: %1;").arg(palette::css(deleteRed))
                                         : QString()));
        // entry is copied into the handler. A click records the choice and accepts the dialog.
        QObject::connect(item, &QPushButton::clicked, &dialog, [&dialog, &chosen, entry] {
            chosen = entry.choice;
            dialog.accept();
        });
        layout->addWidget(item);
    }

    auto *close = new QPushButton(texts.close());
    close->setObjectName(QStringLiteral("closeButton"));
    close->setFlat(true);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    layout->addSpacing(metrics::spacing);
    layout->addLayout(row);

    // Close, Escape or closing the window rejects the dialog, which yields no choice.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen;
}

} // namespace

void showWidgetMenu(QWidget *parent, DesignerEnv &env, const QString &widgetId,
                    std::optional<QPoint> at, const QList<QAction *> &extra)
{
    const AppLocalizations texts = env.texts();
    // A point means a context menu at that point; without one the dialog form is used.
    const std::optional<WidgetMenuChoice> choice =
        at ? askInContextMenu(parent, texts, *at, extra) : askInDialog(parent, texts);
    // The menu or dialog ran a nested event loop, so the page, document and widget are checked
    // again before acting. A widget that has gone ends the call without a word.
    if (!choice || !env.pageShown() || !env.document || !env.document->widget(widgetId))
        return;
    switch (*choice) {
    case WidgetMenuChoice::editWidget:
        showWidgetStyleEditor(parent, env, widgetId);
        break;
    case WidgetMenuChoice::editContent:
        // Edit content runs only if the environment provides a handler for it.
        if (env.editContent)
            env.editContent(parent, widgetId);
        break;
    case WidgetMenuChoice::duplicateWidget:
        duplicateWidgetStep(env, widgetId);
        break;
    case WidgetMenuChoice::deleteWidget:
        confirmAndDeleteWidget(parent, env, widgetId);
        break;
    }
}

QString duplicateWidgetStep(DesignerEnv &env, const QString &widgetId)
{
    const FormWidgetModel *source = env.document->widget(widgetId);
    if (!source)
        return {};
    std::optional<QString> copiedImage;
    // Only a widget with an image file gets a copy of it. The current time in milliseconds and
    // env.claim are passed to the copier.
    if (source->image && !source->image->assetPath.isEmpty()) {
        // A failed copy is no error: the copy then shows the original's file.
        copiedImage = copyImageForDuplicate(env.assetFolder(), source->image->assetPath,
                                            QDateTime::currentMSecsSinceEpoch(), env.claim);
    }
    auto *command = new DuplicateWidgetCommand(env.document, widgetId, copiedImage,
                                               env.texts().duplicateWidget());
    env.undoStack->push(command);
    // The stack owns the command; it is still there, as the newest step.
    return env.undoStack->command(env.undoStack->index() - 1) == command ? command->copyId()
                                                                         : QString();
}

bool deleteWidgetStep(DesignerEnv &env, const QString &widgetId)
{
    if (!env.document->widget(widgetId))
        return false;
    env.undoStack->push(
        new RemoveWidgetCommand(env.document, widgetId, env.texts().deleteWidget()));
    // Success is read back from the document: true only when the widget is gone after the push.
    return !env.document->widget(widgetId);
}

bool confirmAndDeleteWidget(QWidget *parent, DesignerEnv &env, const QString &widgetId)
{
    const AppLocalizations texts = env.texts();
    Question question{texts.deleteWidget(), texts.deleteWidgetUndoMessage(), texts.cancel(),
                      texts.deleteWidget(), true};
    // Cancel is marked as the default answer.
    question.cancelIsDefault = true;
    // A declined question, or a page hidden while the question was open, deletes nothing.
    if (!askQuestion(parent, question) || !env.pageShown())
        return false;
    return deleteWidgetStep(env, widgetId);
}

} // namespace quillbox
