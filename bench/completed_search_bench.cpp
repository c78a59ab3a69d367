// Finding a completed docket among 10,000: each stored with its record of template, number and
// typed values. Prints the time to list them with their records, then the median time of one
// search over the list (a few typical words, some found in most dockets, some in none); the
// last line is that median. --quick: 1,000 dockets and fewer searches, for the test command.

#include "bench_run.h"
#include "core/docket/completed_index.h"
#include "core/docket/completed_record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <vector>

using namespace quillbox;
using namespace quillbox::bench;

namespace {

constexpr int fullDockets = 10'000;
constexpr int quickDockets = 1'000;
constexpr int fullRounds = 20;
constexpr int quickRounds = 3;

const char *const customers[] = {"Café Łódź",       "Müller & Söhne", "ＡＢＣ Trading",
                                 "Ōsaka Shōten",    "Nguyễn Văn An",  "Σπύρος Παπαδόπουλος",
                                 "Иван Петров",     "محمد علی",       "O'Brien Plumbing",
                                 "Smith Deliveries"};
const char *const templates[] = {"Invoice", "Quotation", "Receipt", "Delivery Docket", "Order"};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A docket with twenty typed and calculated values, as the built-in invoice stores them.
CompletedRecord recordOf(int index)
{
    CompletedRecord record;
    record.templateName = QString::fromUtf8(templates[index % 5]);
    record.submitted =
        QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(index) * 600);
    record.number = QStringLiteral("INV-%1").arg(index, 5, 10, QLatin1Char('0'));
    record.values.push_back({QStringLiteral("customer_name"), QStringLiteral("Customer"),
                             QString::fromUtf8(customers[index % 10]) + QString::number(index)});
    record.values.push_back(
        {QStringLiteral("customer_address"), QStringLiteral("Address"),
         QStringLiteral("%1 Harbour Street, Unit %2").arg(index % 300).arg(index)});
    for (int line = 1; line <= 6; ++line) {
        record.values.push_back({QStringLiteral("item_%1_description").arg(line),
                                 QStringLiteral("Description"),
                                 QStringLiteral("Service call and parts, line %1").arg(line)});
        record.values.push_back({QStringLiteral("item_%1_quantity").arg(line),
                                 QStringLiteral("Qty"), QString::number(line + index % 7)});
        record.values.push_back({QStringLiteral("item_%1_total").arg(line), QStringLiteral("Total"),
                                 QStringLiteral("%1.50").arg(line * 19 + index % 97)});
    }
    return record;
}

} // namespace

int main(int argc, char **argv)
{
    const bool quick = takeQuickFlag(argc, argv);
    startWatchdog("completed_search_bench", quick);
    const int count = quick ? quickDockets : fullDockets;
    QTemporaryDir documents;
    const QString folder = documents.filePath(QStringLiteral("completeforms"));
    if (!documents.isValid() || !QDir().mkpath(folder + QStringLiteral("/records"))) {
        std::fprintf(stderr, "completed_search_bench: no temporary folder\n");
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        const QString png = folder + QStringLiteral("/Docket %1.png").arg(i);
        if (!writeFile(png, QByteArrayLiteral("\x89PNG")) ||
            !writeFile(completedRecordPath(png), completedRecordJson(recordOf(i)))) {
            std::fprintf(stderr, "completed_search_bench: cannot write the dockets\n");
            return 1;
        }
    }

    const auto listStart = std::chrono::steady_clock::now();
    Result<std::vector<CompletedEntry>> entries = listCompletedEntries(folder);
    const double listTime = millisecondsSince(listStart);
    if (!entries || entries->size() != std::size_t(count)) {
        std::fprintf(stderr, "completed_search_bench: the list is incomplete\n");
        return 1;
    }
    std::printf("dockets: %d\n", count);
    std::printf("list with records: %.1f ms\n", listTime);

    // What people type: a customer in another case or without accents, a number, a template
    // with a word from the lines, something found nowhere.
    const QString searches[] = {
        QStringLiteral("cafe lodz"),        QStringLiteral("MULLER"), QStringLiteral("abc"),
        QStringLiteral("inv-00042"),        QStringLiteral("nguyen"), QStringLiteral("harbour 17"),
        QStringLiteral("no such customer"), QStringLiteral("s")};
    const int rounds = quick ? quickRounds : fullRounds;
    std::vector<double> samples;
    std::size_t hits = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &search : searches) {
            hits += timed(samples, [&] {
                return filterCompletedEntries(*entries, {QString(), search}).size();
            });
        }
    }
    const auto sortStart = std::chrono::steady_clock::now();
    sortCompletedEntries(*entries, CompletedSort::aToZ);
    std::printf("sort by name: %.1f ms\n", millisecondsSince(sortStart));
    std::printf("matches found: %zu\n", hits);
    std::printf("completed search median: %.1f ms\n", median(samples));
    return 0;
}
