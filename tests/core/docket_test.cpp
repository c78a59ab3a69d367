/*
 * Covers how dockets are built from templates and kept on disk. A draft is created from a
 * template, and its date, time and custom defaults are filled in. Images are resolved from the
 * draft folder before the template folder, and named folders are listed and deleted. Drafts are
 * written with their images copied in. Further tests cover numeric input filtering and docket name
 * sanitizing, and the listing, sorting, renaming and deleting of completed dockets together with
 * their PDFs.
 */
#include "core/docket/completed_dockets.h"
#include "core/docket/docket_model.h"
#include "core/docket/docket_names.h"
#include "core/docket/drafts.h"
#include "core/storage/folder_names.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// A fixed time, so the date and time defaults become "2026-12-15" and "07:05".
const QDateTime now(QDate(2026, 12, 15), QTime(7, 5));

FormWidgetModel inputWidget(const QString &id, DefaultTextMode mode, const QString &value,
                            const QString &custom = {})
{
    FormWidgetModel widget;
    widget.id = id;
    widget.type = FormWidgetType::input;
    widget.input =
        FormInputProps{.defaultMode = mode, .defaultCustomText = custom, .editableValue = value};
    return widget;
}

// Every image widget gets the id "img"; the tests only find image widgets by position.
FormWidgetModel imageWidget(const QString &assetPath)
{
    FormWidgetModel widget;
    widget.id = "img";
    widget.type = FormWidgetType::image;
    widget.image = FormImageProps{.assetPath = assetPath};
    return widget;
}

QString valueOf(const FormModel2 &model, const QString &id)
{
    // findWidget's result is dereferenced without a check, so the id must belong to an input
    // widget.
    return model.findWidget(id)->input->editableValue;
}

} // namespace

TEST(DocketModelTest, DefaultsRefreshDatesAndFillEmptyCustomInputs)
{
    FormModel2 templ = FormModel2::defaultForm(QStringLiteral("T"));
    templ.widgets = {inputWidget("date", DefaultTextMode::date, "1999-01-01"),
                     inputWidget("time", DefaultTextMode::time, ""),
                     inputWidget("custom", DefaultTextMode::custom, "", "14 days"),
                     inputWidget("kept", DefaultTextMode::custom, "30 days", "14 days"),
                     inputWidget("plain", DefaultTextMode::none, "")};
    // A date default is overwritten even when the widget already holds a value. A time default or
    // an empty custom input is filled, and a typed custom value ("30 days") is kept.
    const FormModel2 docket = createDraftFromTemplate(templ, now);
    EXPECT_EQ(valueOf(docket, "date"), "2026-12-15");
    EXPECT_EQ(valueOf(docket, "time"), "07:05");
    EXPECT_EQ(valueOf(docket, "custom"), "14 days");
    EXPECT_EQ(valueOf(docket, "kept"), "30 days");
    EXPECT_EQ(valueOf(docket, "plain"), "");
    EXPECT_EQ(valueOf(templ, "date"), "1999-01-01") << "the template itself is untouched";

    FormModel2 draft = docket;
    draft.findWidget("date")->input->editableValue = "2001-02-03";
    // Applying the defaults again one day later replaces a typed date with the new day.
    applyDateTimeDefaults(draft, now.addDays(1));
    EXPECT_EQ(valueOf(draft, "date"), "2026-12-16") << "a reopened draft shows today";
}

TEST(DocketModelTest, ImagesComeFromTheDraftFirstThenTheTemplateFolder)
{
    TempDir documents;
    const StorageLayout storage = initAppDirectories(documents.path()).value();
    // The template name has surrounding spaces, yet the template folder used below is "Invoice",
    // so the name is trimmed.
    FormModel2 model = FormModel2::defaultForm(QStringLiteral(" Invoice "));
    documents.write("quillbox/inuseforms/J/logo.png", "draft copy");
    // Only the file name of the asset path counts. A copy in draft J's folder wins over the
    // template.
    EXPECT_EQ(resolveDocketImageFile(storage, "any/folder/logo.png", QStringLiteral("J"), model),
              storage.usedFormsDir + "/J/logo.png");
    // A file missing from the draft is taken from the template's own folder.
    EXPECT_EQ(resolveDocketImageFile(storage, "stamp.png", QStringLiteral("J"), model),
              storage.formTemplatesDir + "/Invoice/stamp.png");
    model.name = "  ";
    // With a blank template name and no draft, the root of the templates folder is used.
    EXPECT_EQ(resolveDocketImageFile(storage, "logo.png", std::nullopt, model),
              storage.formTemplatesDir + "/logo.png");
}

TEST(DocketModelTest, NamedFoldersAreThoseWithTheirOwnJson)
{
    TempDir parent;
    parent.write("A/A.json", "{}");
    parent.write("B/other.json", "{}");
    parent.write("loose.json", "{}");
    parent.write("zInvoice/zInvoice.json", "{}");
    parent.write("Beta/Beta.json", "{}");
    parent.write("alpha/alpha.json", "{}");
    // Only folders holding a JSON file named after themselves count, so B and loose.json are left
    // out. Uppercase names sort before lowercase ones.
    EXPECT_EQ(listNamedFolders(parent.path()).value(),
              (QStringList{"A", "Beta", "alpha", "zInvoice"}));
    // A missing parent folder gives an empty list, not an error.
    EXPECT_TRUE(listNamedFolders(parent.filePath("missing")).value().isEmpty());
}

TEST(DocketModelTest, DeletingADraftKeepsAFolderThatHoldsSubFolders)
{
    TempDir parent;
    parent.write("D/D.json", "{}");
    parent.write("D/logo.png", "x");
    parent.write("D/keep/inner.txt", "x");
    parent.write("E/E.json", "{}");
    // D's files are removed, but D itself stays because it holds the subfolder keep. E, which has
    // no subfolder, is removed entirely.
    ASSERT_TRUE(deleteFilesThenFolder(parent.filePath("D")).ok());
    ASSERT_TRUE(deleteFilesThenFolder(parent.filePath("E")).ok());
    EXPECT_FALSE(parent.exists("D/D.json"));
    EXPECT_TRUE(parent.exists("D/keep/inner.txt"));
    EXPECT_FALSE(parent.exists("E"));
    // D lost D.json, so it no longer counts as a named folder.
    EXPECT_EQ(listNamedFolders(parent.path()).value(), QStringList{});
}

TEST(DraftsTest, SaveCopiesImagesAndRemovesStaleFiles)
{
    TempDir documents;
    const StorageLayout storage = initAppDirectories(documents.path()).value();
    documents.write("quillbox/templates/Invoice/logo.png", "logo");
    FormModel2 model = FormModel2::defaultForm(QStringLiteral("Invoice"));
    model.widgets = {imageWidget("sub/logo.png"), imageWidget("gone.png"),
                     inputWidget("amount", DefaultTextMode::none, "12.50")};

    // "sub/logo.png" is found in the template's folder by file name, copied into the draft, and
    // its asset path becomes "logo.png". The missing gone.png is not copied, and the save still
    // succeeds.
    const Result<FormModel2> saved = writeDraft(storage, model, "D1", std::nullopt);
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    EXPECT_EQ(saved->widgets[0].image->assetPath, "logo.png");
    EXPECT_EQ(documents.read("quillbox/inuseforms/D1/logo.png"), "logo");
    EXPECT_FALSE(documents.exists("quillbox/inuseforms/D1/gone.png"));
    EXPECT_EQ(model.widgets[0].image->assetPath, "sub/logo.png") << "the page's model is a copy";
    const QByteArray json = documents.read("quillbox/inuseforms/D1/D1.json");
    EXPECT_FALSE(json.endsWith('\n'));
    // The JSON keeps the template's name "Invoice", is written without a trailing newline, and
    // stores typed values.
    EXPECT_TRUE(json.contains("\"name\": \"Invoice\"")) << "the template's name, not the draft's";
    EXPECT_TRUE(json.contains("\"editableValue\": \"12.50\""));

    // Re-saved under its own name: no copy, and files it no longer uses are removed.
    documents.write("quillbox/inuseforms/D1/stale.txt", "old");
    documents.write("quillbox/templates/Invoice/logo.png", "changed in the template");
    FormModel2 reopened = *saved;
    // Saving D1 as itself copies nothing: logo.png keeps its old content though the template
    // changed. Files the draft no longer uses, such as stale.txt, are removed.
    ASSERT_TRUE(writeDraft(storage, reopened, "D1", QStringLiteral("D1")).ok());
    EXPECT_EQ(documents.read("quillbox/inuseforms/D1/logo.png"), "logo");
    EXPECT_FALSE(documents.exists("quillbox/inuseforms/D1/stale.txt"));

    // Saved under another name: the images come from the old draft, which stays.
    ASSERT_TRUE(writeDraft(storage, reopened, "D2", QStringLiteral("D1")).ok());
    EXPECT_EQ(documents.read("quillbox/inuseforms/D2/logo.png"), "logo");
    EXPECT_TRUE(documents.exists("quillbox/inuseforms/D1/D1.json"));
}

TEST(DraftsTest, CleanupKeepsEverythingWhenTheDraftCannotBeReadBack)
{
    TempDir folder;
    folder.write("D.json", "{ broken");
    folder.write("logo.png", "logo");
    // The JSON cannot be parsed, so which files are in use is unknown and nothing is removed.
    cleanupDraftFolder(folder.path(), "D.json");
    EXPECT_TRUE(folder.exists("logo.png"));
}

struct NumericCase
{
    const char *typed;
    const char *kept; // nullptr: the edit is refused
};

class NumericFilterTest : public testing::TestWithParam<NumericCase>
{};

TEST_P(NumericFilterTest, KeepsDigitsDecimalMarksAndLineBreaks)
{
    // A result of nullopt means the edit is refused. Otherwise the returned text replaces what was
    // typed.
    const std::optional<QString> kept = filterNumericInput(QString::fromUtf8(GetParam().typed));
    if (!GetParam().kept) {
        EXPECT_FALSE(kept.has_value()) << GetParam().typed;
    } else {
        ASSERT_TRUE(kept.has_value()) << GetParam().typed;
        EXPECT_EQ(kept->toStdString(), GetParam().kept);
    }
}

// Characters other than ASCII digits, "." and "," and line breaks are dropped, so "-3,5 €" keeps
// "3,5" and the Arabic-Indic digit leaves "". More than one decimal mark on a line is refused, but
// each line may use its own mark.
INSTANTIATE_TEST_SUITE_P(
    Docket, NumericFilterTest,
    testing::Values(NumericCase{"12.50", "12.50"}, NumericCase{"1.2.3", nullptr},
                    NumericCase{"1.5\n2.5", "1.5\n2.5"}, NumericCase{"abc12", "12"},
                    NumericCase{"-3,5 €", "3,5"}, NumericCase{"1.a.2", nullptr},
                    NumericCase{"", ""}, NumericCase{"٣", ""}, NumericCase{"\n\n.", "\n\n."},
                    NumericCase{"3,50", "3,50"}, NumericCase{"1,5\n2.5", "1,5\n2.5"},
                    NumericCase{"1,000.50", nullptr}, NumericCase{"1,2,3", nullptr}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(DocketNamesTest, SanitizingMakesOneSafeFileName)
{
    const QString x300(300, QLatin1Char('x'));
    const QString accent = QStringLiteral("e\u0301");
    const QString emoji = QStringLiteral("\U0001F600");
    const std::pair<QString, QString> cases[] = {
        {"Job: 7/\"A\"", "Job_ 7__A_"},
        {"?*", "__"},
        {"  a \t\t b  ", "a b"},
        {"line\nbreak", "line break"},
        {"bell\a", "bell_"},
        {"   ", "docket_42"},
        {"Ünïcode ok", "Ünïcode ok"},
        // Any Unicode white space, alone or mixed, is one space.
        {QStringLiteral("a\u00A0\u00A0b\u3000 c\u2003"), "a b c"},
        {QStringLiteral("\u3000\u00A0"), "docket_42"},
        // Windows device names get an underscore, also before an extension.
        {"CON", "CON_"},
        {"aux", "aux_"},
        {"nul.backup", "nul_.backup"},
        {"Com1 .x", "Com1_ .x"},
        {"CONSOLE", "CONSOLE"},
        // Bidirectional controls disguise the real name: they are dropped.
        {QStringLiteral("\u202Egnp.exe"), "gnp.exe"},
        {QStringLiteral("a\u2066b\u2069\u200E\u200F\u061Cc"), "abc"},
        {QStringLiteral("\u202E"), "docket_42"},
        // At most 120 characters, cut where a character ends; fewer when they need many bytes.
        {x300, x300.left(120)},
        {accent.repeated(70), accent.repeated(60)},
        {emoji.repeated(100), emoji.repeated(60)},
        {QString(130, QChar(0x65E5)), QString(80, QChar(0x65E5))},
        {QString(119, QLatin1Char('x')) + "  y", QString(119, QLatin1Char('x'))},
        {QStringLiteral("half \xD800 pair"), "half _ pair"},
        // A character beyond the BMP is kept, even where its low 16 bits spell a forbidden one.
        {QStringLiteral("\U0001002F\U0001003A"), QStringLiteral("\U0001002F\U0001003A")},
    };
    for (const auto &[typed, expected] : cases) {
        // The number 42 is passed in, so a name left empty after cleaning becomes "docket_42".
        const QString name = sanitizeDocketName(typed, 42);
        EXPECT_EQ(name, expected) << typed.toStdString();
        // Every cleaned name with ".png" appended must pass the folder-name check.
        EXPECT_TRUE(validateFolderName(name + ".png").ok()) << typed.toStdString();
    }
}

TEST(CompletedDocketsTest, ListsPngFilesAndSortsFourWays)
{
    TempDir folder;
    folder.write("b.png", "x");
    folder.write("A.PNG", "x");
    folder.write("c.png", "x");
    folder.write("notes.txt", "x");
    folder.write("sent/old.png", "x");
    const QDateTime base(QDate(2026, 1, 1), QTime(12, 0));
    QFile(folder.filePath("b.png")).open(QIODevice::Append);
    // The modification times are b at +1, c at +2 and A at +3 minutes, which fixes the
    // newest-first and oldest-first orders.
    for (const auto &[name, minutes] : {std::pair{"b.png", 1}, {"A.PNG", 3}, {"c.png", 2}}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(
            file.setFileTime(base.addSecs(60 * minutes), QFileDevice::FileModificationTime));
    }
    std::vector<CompletedItem> items = listCompletedDockets(folder.path()).value();
    const auto names = [&] {
        QStringList result;
        for (const CompletedItem &item : items)
            result.append(item.name);
        return result;
    };
    // Only .png files directly in the folder are listed, in either letter case. notes.txt and
    // sent/old.png are left out.
    ASSERT_EQ(items.size(), 3u);
    sortCompletedDockets(items, CompletedSort::newestFirst);
    EXPECT_EQ(names(), (QStringList{"A.PNG", "c.png", "b.png"}));
    sortCompletedDockets(items, CompletedSort::oldestFirst);
    EXPECT_EQ(names(), (QStringList{"b.png", "c.png", "A.PNG"}));
    sortCompletedDockets(items, CompletedSort::aToZ);
    EXPECT_EQ(names(), (QStringList{"A.PNG", "b.png", "c.png"}));
    sortCompletedDockets(items, CompletedSort::zToA);
    EXPECT_EQ(names(), (QStringList{"c.png", "b.png", "A.PNG"}));
    // Milliseconds are printed as three digits: 7 ms becomes ".007".
    EXPECT_EQ(formatSavedTime(QDateTime(QDate(2025, 1, 31), QTime(14, 5, 9, 7))),
              "2025-01-31 14:05:09.007");
}

TEST(CompletedDocketsTest, RenameReplacesTheTargetInOneStep)
{
    TempDir folder;
    folder.write("a.png", "new");
    folder.write("b.png", "old");
    ASSERT_TRUE(renameCompletedDocket(folder.filePath("a.png"), folder.filePath("b.png")).ok());
    EXPECT_EQ(folder.read("b.png"), "new");
    EXPECT_FALSE(folder.exists("a.png"));

    // A rename that cannot happen keeps the docket it would have replaced.
    EXPECT_FALSE(renameCompletedDocket(folder.filePath("gone.png"), folder.filePath("b.png")).ok());
    folder.write("dir/inside.txt", "x");
    // A folder as the source fails too, and b.png still holds "new".
    EXPECT_FALSE(renameCompletedDocket(folder.filePath("dir"), folder.filePath("b.png")).ok());
    EXPECT_EQ(folder.read("b.png"), "new");
}

// A docket's PDF goes where its image goes: renamed with it, deleted with it, and a PDF left at
// a replaced name never passes for the new docket's.
TEST(CompletedDocketsTest, ThePdfFollowsItsDocket)
{
    TempDir folder;
    folder.write("a.png", "a");
    folder.write("pdf/a.pdf", "a pdf");
    folder.write("b.png", "b");
    folder.write("pdf/b.pdf", "b pdf");
    folder.write("c.png", "c");
    // The PDF is renamed along with its image, from pdf/a.pdf to pdf/d.pdf.
    ASSERT_TRUE(renameCompletedDocket(folder.filePath("a.png"), folder.filePath("d.png")).ok());
    EXPECT_EQ(folder.read("pdf/d.pdf"), "a pdf");
    EXPECT_FALSE(folder.exists("pdf/a.pdf"));

    // c has no PDF. Replacing b removes b's PDF, so it cannot pass for c's.
    ASSERT_TRUE(renameCompletedDocket(folder.filePath("c.png"), folder.filePath("b.png")).ok());
    EXPECT_EQ(folder.read("b.png"), "c");
    EXPECT_FALSE(folder.exists("pdf/b.pdf")) << "the replaced docket's PDF went with it";

    ASSERT_TRUE(deleteCompletedDocket(folder.filePath("d.png")).ok());
    EXPECT_FALSE(folder.exists("d.png"));
    EXPECT_FALSE(folder.exists("pdf/d.pdf"));
    // Deleting a docket without a PDF succeeds. Deleting it a second time fails because the image
    // is gone.
    ASSERT_TRUE(deleteCompletedDocket(folder.filePath("b.png")).ok()) << "no PDF is fine";
    EXPECT_FALSE(deleteCompletedDocket(folder.filePath("b.png")).ok());
}

TEST(CompletedDocketsTest, RenameTargetsDropFoldersAndTheExtension)
{
    // The new name is trimmed, folders are dropped, and ".png" is appended when missing. A name
    // equal to the current one, or a blank one, gives nullopt.
    EXPECT_EQ(completedRenameTarget("/c/Job 7.png", "Job 8.png"), "/c/Job 8.png");
    EXPECT_EQ(completedRenameTarget("/c/Job 7.png", " x/y/New "), "/c/New.png");
    EXPECT_EQ(completedRenameTarget("/c/Job 7.png", "Job 7"), std::nullopt);
    EXPECT_EQ(completedRenameTarget("/c/Job 7.png", ".png"), "/c/.png.png")
        << "a name that is only an extension keeps it as the name";
    EXPECT_EQ(completedRenameTarget("/c/Job 7.png", "  "), std::nullopt);
}
