/*
 * Implements the completed command. It lists the completed dockets of a documents folder, keeps
 * those that the template and search filters accept, and prints one tab-separated line for each,
 * with more fields when --long is given.
 */
#include "completed_command.h"

#include "cli/cli_io.h"
#include "core/docket/completed_index.h"
#include "core/storage/storage_layout.h"

#include <QFileInfo>

namespace quillbox::cli {
namespace {

// A tab or line break inside a name would split its line: each becomes a space.
QString oneField(QString text)
{
    // For example, a name "Job\t12" becomes "Job 12", so every line keeps the same number of
    // fields.
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

int runCompleted(const CliArgs &args)
{
    // Unlike layoutOption, there is no fallback: without --documents the path is empty.
    const StorageLayout layout = StorageLayout::forDocumentsDir(args.option("--documents"));
    const Result<std::vector<CompletedEntry>> entries =
        listCompletedEntries(layout.completeFormsDir);
    if (!entries)
        return reportError(entries.error());
    const CompletedFilter filter{args.option("--template"), args.option("--search")};
    // Entries are printed in the order of the indices that filterCompletedEntries returns.
    for (const std::size_t index : filterCompletedEntries(*entries, filter)) {
        const CompletedEntry &entry = (*entries)[index];
        QString line = oneField(QFileInfo(entry.name).completeBaseName()) + QLatin1Char('\t') +
                       oneField(entry.templateName) + QLatin1Char('\t') +
                       entry.when().toUTC().toString(Qt::ISODate);
        // With --long, three more fields follow; the last is empty when the number is not shared,
        // so such a line ends in a tab.
        if (args.has(QStringLiteral("--long")))
            line += QLatin1Char('\t') + oneField(entry.number) + QLatin1Char('\t') +
                    oneField(entry.computer) + QLatin1Char('\t') +
                    (entry.numberShared ? QStringLiteral("shared") : QString());
        writeOutLine(line);
    }
    return 0;
}

} // namespace quillbox::cli
