// An item of a list changed on two computers: the card says so and offers the three ways out.

#include "core/storage/definition_conflicts.h"
#include "ui/docket/docket_list_pages.h"
#include "ui/shell/palette.h"
#include "ui/shell/snack_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillbox {

// Wraps a list card's details with a conflict note and three choice buttons when the item's name
// has a recorded conflict in the current listing, and otherwise returns the details unchanged.
// Each button resolves the conflict with its own choice, shows a snack bar on failure or with the
// kept-both name, and then reloads the list through m_load.
QWidget *NamedListPage::withConflict(QWidget *details, const QString &parentDir,
                                     const QString &name, bool definitionNamesFolder)
{
    const auto conflict = m_listed.conflicts.constFind(name);
    if (conflict == m_listed.conflicts.constEnd())
        return details;
    const AppLocalizations texts = this->texts();
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(metrics::spacingSmall);
    // details may be null; the box then holds only the note and the buttons.
    if (details)
        layout->addWidget(details);
    auto *note = new QLabel(QStringLiteral("⚠ ") + texts.changedOnTwoComputers(), box);
    note->setObjectName(QStringLiteral("conflictNote"));
    note->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::errorText)));
    layout->addWidget(note);
    auto *row = new QHBoxLayout;
    row->setSpacing(metrics::spacingSmall);
    const auto add = [&](const QString &label, const char *objectName, ConflictChoice choice) {
        auto *button = new QPushButton(label, box);
        button->setObjectName(QLatin1String(objectName));
        connect(button, &QPushButton::clicked, this,
                [this, parentDir, name, conflict = *conflict, choice, definitionNamesFolder] {
                    QPointer<NamedListPage> guard(this);
                    const Result<QString> kept = resolveDefinitionConflict(
                        parentDir, name, conflict, choice, definitionNamesFolder);
                    // Checked after the resolve call so that nothing touches the page if it was
                    // destroyed during that call.
                    if (!guard)
                        return;
                    if (!kept)
                        SnackBar::show(this, this->texts().changedOnTwoComputers() +
                                                 QStringLiteral(": ") + kept.error());
                    else if (choice == ConflictChoice::keepBoth)
                        SnackBar::show(this, this->texts().otherVersionKeptAs(*kept));
                    // The reload runs after a failure as well as a success, so the list is rebuilt
                    // from what is now stored either way.
                    if (m_load)
                        m_load();
                });
        row->addWidget(button);
    };
    add(texts.keepThisVersion(), "keepThisButton", ConflictChoice::keepThis);
    add(texts.keepOtherVersion(), "keepOtherButton", ConflictChoice::keepOther);
    add(texts.keepBothVersions(), "keepBothButton", ConflictChoice::keepBoth);
    row->addStretch(1);
    layout->addLayout(row);
    return box;
}

} // namespace quillbox
