/*
 * Tests how a form model is saved as a named template. A typed name is mapped to a folder and
 * definition file or refused, and an existing template is replaced only when confirmed. Referenced
 * images are gathered into the template folder from loose files, the earlier template's folder or
 * an undo list, and unreferenced files are removed only after a good save. The fixture gives each
 * test a documents folder with the program's layout, plus helpers that address paths inside its
 * templates folder. Other tests cover removing images of an unsaved session, image names and links
 * that point outside, and a read-only folder tested without privileges in a child process.
 */
#include "core/format/definition_file.h"
#include "core/storage/storage_layout.h"
#include "core/storage/stored_pictures.h"
#include "core/storage/template_images.h"
#include "core/storage/template_save.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace quillbox;

namespace {

// A documents folder with the program's tree; paths in the helpers are relative to the
// templates folder.
class TemplateSaveTest : public ::testing::Test
{
protected:
    // documents is declared before layout, so it is constructed first and its path exists when
    // layout is initialised.
    TempDir documents;
    StorageLayout layout = StorageLayout::forDocumentsDir(documents.path());

    QString templates(const QString &relative) const
    {
        return QStringLiteral("quillbox/templates/") + relative;
    }
    void write(const QString &relative, const QByteArray &bytes = "x") const
    {
        documents.write(templates(relative), bytes);
    }
    bool exists(const QString &relative) const { return documents.exists(templates(relative)); }
    QByteArray read(const QString &relative) const { return documents.read(templates(relative)); }
    // Lists files and folders, sorted by name and without "." and "..", so a test can assert a
    // folder's whole content.
    QStringList filesIn(const QString &relative) const
    {
        return QDir(documents.filePath(templates(relative)))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Adds one image widget at 50,50 for each path, giving it image properties if it had none, and
    // sets that path as its asset.
    static FormModel2 withImages(const std::optional<QString> &name, const QStringList &paths)
    {
        FormModel2 model = FormModel2::defaultForm(name);
        for (const QString &path : paths) {
            model.addWidget(FormWidgetType::image, 50, 50);
            FormWidgetModel &widget = model.widgets.back();
            widget.image = widget.image.value_or(FormImageProps{});
            widget.image->assetPath = path;
        }
        return model;
    }

    // Collects asset paths in widget order, skipping widgets without image properties.
    static QStringList assetPaths(const FormModel2 &model)
    {
        QStringList paths;
        for (const FormWidgetModel &widget : model.widgets) {
            if (widget.image)
                paths.append(widget.image->assetPath);
        }
        return paths;
    }
};

TEST_F(TemplateSaveTest, ProposedNamePrefersTheOpenedNameThenTheModelsThenANewOne)
{
    const FormModel2 named = FormModel2::defaultForm(QStringLiteral("My Invoice"));
    // The opened name wins over the model's own name; an unnamed model with no opened name gets
    // "form_" plus the number passed, which here has 13 digits.
    EXPECT_EQ(proposedTemplateName(QStringLiteral("zInvoice"), named, 1), "zInvoice");
    EXPECT_EQ(proposedTemplateName(std::nullopt, named, 1), "My Invoice");
    EXPECT_TRUE(proposedTemplateName(std::nullopt, FormModel2::defaultForm(), 1734300000000)
                    .contains(QRegularExpression("^form_\\d{13}$")));
}

TEST_F(TemplateSaveTest, TypedNamesMapToFileAndFolder)
{
    struct Case
    {
        QString typed, file, name;
    };
    // Names are trimmed. A typed extension, ".json" in any case or ".txt", stays on the file, and
    // the folder takes the stem. "v1.2" instead gets ".json" appended and keeps its dot in the
    // folder name.
    for (const Case &c :
         {Case{"Invoice 2", "Invoice 2.json", "Invoice 2"},
          Case{"  Invoice 2.json ", "Invoice 2.json", "Invoice 2"},
          Case{"Notes.txt", "Notes.txt", "Notes"}, Case{"Mixed.JSON", "Mixed.JSON", "Mixed"},
          Case{"v1.2", "v1.2.json", "v1.2"}}) {
        const Result<SavedTemplate> saved =
            saveTemplate(layout, FormModel2::defaultForm(), c.typed, /*overwriteConfirmed=*/true);
        ASSERT_TRUE(saved.ok()) << c.typed.toStdString() << ": " << saved.error().toStdString();
        EXPECT_EQ(saved->name, c.name);
        EXPECT_EQ(saved->model.name, c.name);
        EXPECT_TRUE(exists(c.name + "/" + c.file)) << c.typed.toStdString();
        // The folder holds only the definition and nothing else.
        EXPECT_EQ(filesIn(c.name), QStringList{c.file});
    }
}

TEST_F(TemplateSaveTest, RefusedNamesWriteNothing)
{
    struct Case
    {
        QString typed;
        TemplateNameRefusal refusal;
    };
    // Precedent names are refused in any case and with any extension, and blank names or a bare
    // ".json" count as empty. Separators, parent references, absolute paths, drive prefixes,
    // device names, trailing dots, control and direction-override characters, and 300-character
    // names are invalid.
    for (const Case &c :
         {Case{"zinvoice", TemplateNameRefusal::precedent},
          Case{"ZINVOICE.json", TemplateNameRefusal::precedent},
          Case{"zInVoIcE.txt", TemplateNameRefusal::precedent},
          Case{"zdelivery docket", TemplateNameRefusal::precedent},
          Case{"   ", TemplateNameRefusal::empty}, Case{".json", TemplateNameRefusal::empty},
          Case{"../escape", TemplateNameRefusal::invalid}, Case{"..", TemplateNameRefusal::invalid},
          Case{"a/b", TemplateNameRefusal::invalid}, Case{"a\\b", TemplateNameRefusal::invalid},
          Case{"/etc/passwd", TemplateNameRefusal::invalid},
          Case{"C:evil", TemplateNameRefusal::invalid}, Case{"CON", TemplateNameRefusal::invalid},
          Case{"name.", TemplateNameRefusal::invalid},
          Case{"trailing..json", TemplateNameRefusal::invalid},
          Case{"tab\there", TemplateNameRefusal::invalid},
          Case{QString::fromUtf8("gpj\u202Eevil"), TemplateNameRefusal::invalid},
          Case{QString(300, QLatin1Char('a')), TemplateNameRefusal::invalid}}) {
        const TemplateNameCheck check = checkTemplateSaveName(layout, c.typed);
        EXPECT_EQ(check.refusal, c.refusal) << c.typed.toStdString();
        // A refused check carries no target and always explains why, and saveTemplate refuses the
        // same name even with overwrite confirmed.
        EXPECT_FALSE(check.target);
        EXPECT_FALSE(check.reason.isEmpty());
        const Result<SavedTemplate> saved =
            saveTemplate(layout, FormModel2::defaultForm(), c.typed, true);
        EXPECT_FALSE(saved.ok()) << c.typed.toStdString();
    }
    // Nothing was written under templates, nor beside or above it.
    EXPECT_TRUE(filesIn("").isEmpty()) << filesIn("").join(", ").toStdString();
    EXPECT_FALSE(documents.exists("escape.json"));
    EXPECT_FALSE(documents.exists("quillbox/escape.json"));
}

TEST_F(TemplateSaveTest, ExistingTemplateIsOnlyReplacedWhenConfirmed)
{
    const FormModel2 first = withImages(std::nullopt, {});
    // Nothing exists yet, so the save succeeds without confirmation.
    ASSERT_TRUE(saveTemplate(layout, first, "Mine", false).ok());
    const QByteArray before = read("Mine/Mine.json");
    // An extra file lets the test show that a declined overwrite leaves the folder as it was.
    write("Mine/keep.txt");

    FormModel2 changed = first;
    changed.name = QStringLiteral("Mine");
    changed.formWidth = 300;
    const TemplateNameCheck check = checkTemplateSaveName(layout, "Mine");
    ASSERT_TRUE(check.target);
    EXPECT_TRUE(templateExists(*check.target));
    EXPECT_FALSE(templateExists(*checkTemplateSaveName(layout, "Other").target));

    // Declined: the page does not call, and the core refuses an unconfirmed overwrite too.
    EXPECT_FALSE(saveTemplate(layout, changed, "Mine", false).ok());
    EXPECT_EQ(read("Mine/Mine.json"), before);
    EXPECT_TRUE(exists("Mine/keep.txt"));

    // "Mine.json" maps to the same Mine folder and, once confirmed, replaces the definition.
    const Result<SavedTemplate> saved = saveTemplate(layout, changed, "Mine.json", true);
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    EXPECT_EQ(saved->model.formWidth, 300);
    EXPECT_EQ(readFormModelFile(documents.filePath(templates("Mine/Mine.json")))->formWidth, 300);
}

TEST_F(TemplateSaveTest, FirstSaveGathersLooseImagesAndClearsTheRest)
{
    write("img_1.png", "one");
    write("img_2.JPG", "two");
    write("img_3.png", "dropped picture");
    write("stray.webp", "arrived from another computer");
    write("notes.txt", "not an image");
    // stray.webp is deliberately left unrecorded, as a picture from another computer would be.
    for (const char *stored : {"img_1.png", "img_2.JPG", "img_3.png", "notes.txt"})
        ASSERT_TRUE(noteStoredPicture(layout.formTemplatesDir, stored).ok());
    write("Other/Other.json", "{}");
    // One reference is an absolute path inside the templates folder and the other a bare name;
    // both come out as bare names in the saved model.
    const FormModel2 model =
        withImages(std::nullopt, {layout.formTemplatesDir + "/img_1.png", "img_2.JPG"});

    const Result<SavedTemplate> saved = saveTemplate(layout, model, "My Invoice", false);
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();

    EXPECT_EQ(assetPaths(saved->model), (QStringList{"img_1.png", "img_2.JPG"}));
    EXPECT_EQ(read("My Invoice/img_1.png"), "one");
    EXPECT_EQ(read("My Invoice/img_2.JPG"), "two");
    EXPECT_EQ(filesIn("My Invoice"), (QStringList{"My Invoice.json", "img_1.png", "img_2.JPG"}));
    // Loose images the template uses stay next to their copies; the others this computer
    // stored go, and one that arrived from elsewhere stays.
    EXPECT_TRUE(exists("img_1.png"));
    EXPECT_TRUE(exists("img_2.JPG"));
    EXPECT_FALSE(exists("img_3.png"));
    EXPECT_TRUE(exists("stray.webp"));
    EXPECT_EQ(storedPictures(layout.formTemplatesDir),
              (QSet<QString>{"img_1.png", "img_2.JPG", "notes.txt"}));
    EXPECT_TRUE(exists("notes.txt"));
    EXPECT_TRUE(exists("Other/Other.json"));
}

TEST_F(TemplateSaveTest, SavingUnderANewNameCopiesImagesAndLeavesTheOldFolder)
{
    write("Old/Old.json", "{}");
    write("Old/logo.png", "logo");
    write("Old/unused.png", "unused");
    write("loose.png", "not this save's business");
    // The model is named Old, so its images come from the Old folder; missing.png keeps its
    // reference although there is nothing to copy.
    const FormModel2 model = withImages(QStringLiteral("Old"), {"logo.png", "missing.png"});

    const Result<SavedTemplate> saved = saveTemplate(layout, model, "New", false);
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();

    EXPECT_EQ(assetPaths(saved->model), (QStringList{"logo.png", "missing.png"}));
    EXPECT_EQ(filesIn("New"), (QStringList{"New.json", "logo.png"}));
    // The earlier folder is left whole, including the image the new save does not use.
    EXPECT_EQ(filesIn("Old"), (QStringList{"Old.json", "logo.png", "unused.png"}));
    EXPECT_TRUE(exists("loose.png")) << "only a first save clears loose images";
}

TEST_F(TemplateSaveTest, UnreferencedFilesAreRemovedAndSubfoldersKept)
{
    // A save into its own folder removes unreferenced files (old.png, readme.md, T.txt) but keeps
    // subfolders with their content, temporary transfer files, and conflict copies of the
    // definition.
    write("T/T.json", "{}");
    write("T/logo.png", "logo");
    write("T/old.png");
    write("T/readme.md");
    write("T/T.txt");
    write("T/sub/inner.png");
    // A replicating tool's transfer under way and the other computer's version are not ours.
    write("T/.syncthing.new.png.tmp");
    write("T/T.sync-conflict-20240315-142501-ABCDEF7.json", "{}");
    const FormModel2 model = withImages(QStringLiteral("T"), {"logo.png"});

    ASSERT_TRUE(saveTemplate(layout, model, "T", true).ok());

    EXPECT_EQ(filesIn("T"), (QStringList{"T.json", "T.sync-conflict-20240315-142501-ABCDEF7.json",
                                         "logo.png", "sub"}));
    EXPECT_TRUE(exists("T/.syncthing.new.png.tmp"));
    EXPECT_TRUE(exists("T/sub/inner.png"));
    EXPECT_EQ(read("T/logo.png"), "logo");
}

TEST_F(TemplateSaveTest, PicturesAnUndoStepCanBringBackMoveAlongAndStay)
{
    // In its own folder and on a first save, where the picture comes from the loose ones.
    write("T/T.json", "{}");
    write("T/logo.png", "logo");
    write("T/deleted.png", "undo brings it back");
    write("T/stale.png");
    // The last argument lists pictures an undo step can bring back; deleted.png is kept though
    // nothing references it, while stale.png goes.
    ASSERT_TRUE(saveTemplate(layout, withImages(QStringLiteral("T"), {"logo.png"}), "T", true, {},
                             {"deleted.png"})
                    .ok());
    EXPECT_EQ(filesIn("T"), (QStringList{"T.json", "deleted.png", "logo.png"}));

    // On a first save the listed picture is copied from the loose files, while img_2.png,
    // recorded, unreferenced and unlisted, is deleted.
    write("img_1.png", "undo brings it back");
    write("img_2.png", "no step holds it");
    ASSERT_TRUE(noteStoredPicture(layout.formTemplatesDir, "img_2.png").ok());
    ASSERT_TRUE(
        saveTemplate(layout, withImages(std::nullopt, {}), "New", false, {}, {"img_1.png"}).ok());
    EXPECT_EQ(read("New/img_1.png"), "undo brings it back");
    EXPECT_FALSE(exists("img_2.png"));
}

TEST_F(TemplateSaveTest, ClosingRemovesOnlyWhatTheStoredTemplateDoesNotName)
{
    // The stored definition of T references only logo.png.
    const QByteArray stored = withImages(QStringLiteral("T"), {"logo.png"}).toJsonString().toUtf8();
    const struct
    {
        const char *label;
        std::optional<QString> name;
        QByteArray definition; // T/T.json; empty: none
        QStringList remaining; // of T/logo.png, T/copy.png and the loose copy.png
    } cases[] = {
        {"named", QStringLiteral("T"), stored, {"T/logo.png", "copy.png"}},
        {"unreadable definition",
         QStringLiteral("T"),
         "{not json",
         {"T/logo.png", "T/copy.png", "copy.png"}},
        {"never saved", std::nullopt, stored, {"T/logo.png", "T/copy.png"}},
        {"a name that makes no folder",
         QStringLiteral("../T"),
         stored,
         {"T/logo.png", "T/copy.png", "copy.png"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        write("T/T.json", c.definition);
        for (const char *file : {"T/logo.png", "T/copy.png", "copy.png"})
            write(file);
        // With a readable definition, names it references in T are spared and others in T are
        // removed, while the loose file stays. An unreadable definition or a name that makes no
        // folder removes nothing, and with no name only the loose copy goes. T.json survives every
        // case despite the "../T/T.json" entry.
        removeUnsavedImages(layout, c.name, {"logo.png", "copy.png", "../T/T.json", ""});
        QStringList remaining;
        for (const char *file : {"T/logo.png", "T/copy.png", "copy.png"})
            if (exists(file))
                remaining.append(file);
        EXPECT_EQ(remaining, c.remaining);
        EXPECT_TRUE(exists("T/T.json"));
    }
}

TEST_F(TemplateSaveTest, HostileImageNamesNeverLeadOutsideTheTemplatesFolder)
{
    documents.write("secret.png", "outside");
    write("T/T.json", "{}");
    // The model is unnamed, so images are looked up in the templates folder itself, and each
    // hostile name must resolve to nothing outside it.
    const FormModel2 model =
        withImages(std::nullopt, {"../../secret.png", "..", "sub\\..\\..\\x.png", "T.json"});

    const Result<SavedTemplate> saved = saveTemplate(layout, model, "T", true);
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();

    EXPECT_TRUE(documents.exists("secret.png"));
    EXPECT_FALSE(exists("T/secret.png")) << "the old folder here is the templates folder";
    // The definition is never replaced by an image of the same name.
    EXPECT_TRUE(readFormModelFile(documents.filePath(templates("T/T.json"))).ok());
}

TEST_F(TemplateSaveTest, LinksInTheTemplatesFolderCarryNoWriteOutside)
{
    // Skips the test where file links cannot be created.
    SKIP_WITHOUT_FILE_LINKS();
    TempDir outside;
    write("Old/logo.png", "logo");
    QDir().mkpath(documents.filePath(templates("")));
    write("Linked/placeholder");
    // Three links point out of the tree: a template folder, a definition file, and the place where
    // a copied image would land; each save must refuse rather than write through them.
    ASSERT_TRUE(QFile::link(outside.path(), documents.filePath(templates("Folder"))));
    ASSERT_TRUE(QFile::link(outside.filePath("a.json"),
                            documents.filePath(templates("Linked/Linked.json"))));
    write("Copy/Copy.json", "{}");
    ASSERT_TRUE(
        QFile::link(outside.filePath("logo.png"), documents.filePath(templates("Copy/logo.png"))));
    const FormModel2 model = withImages(QStringLiteral("Old"), {"logo.png"});

    for (const char *name : {"Folder", "Linked", "Copy"})
        EXPECT_FALSE(saveTemplate(layout, model, name, true).ok()) << name;
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

TEST_F(TemplateSaveTest, FailingImageCopyLeavesThePreviousSaveWhole)
{
    write("Old/logo.png", "logo");
    const FormModel2 first = withImages(QStringLiteral("Old"), {"logo.png"});
    ASSERT_TRUE(saveTemplate(layout, first, "T", false).ok());
    write("T/extra.png", "still referenced by nothing, removed only after a good save");
    const QByteArray before = read("T/T.json");

    // A folder where the copy must go makes the copy fail.
    write("Old/photo.png", "photo");
    // A folder named photo.png stands at the copy's destination, so copying that image fails.
    QDir().mkpath(documents.filePath(templates("T/photo.png")));
    const FormModel2 second = withImages(QStringLiteral("Old"), {"logo.png", "photo.png"});

    const Result<SavedTemplate> saved = saveTemplate(layout, second, "T", true);
    ASSERT_FALSE(saved.ok());
    // The error names the failing image. The earlier definition, the copied logo and the
    // unreferenced extra.png are untouched, because removal happens only after a successful save.
    EXPECT_TRUE(saved.error().contains("photo.png")) << saved.error().toStdString();
    EXPECT_EQ(read("T/T.json"), before);
    EXPECT_EQ(read("T/logo.png"), "logo");
    EXPECT_TRUE(exists("T/extra.png"));
}

// Runs `body` in a child process; as the superuser, the child drops to an unprivileged user
// so that folder permissions apply. Returns the child's exit code, or -1 when that is
// impossible here (always on Windows).
int runWithoutPrivileges(const QString &tree, const std::function<int()> &body)
{
#ifndef Q_OS_UNIX
    // No fork() and no POSIX permissions on Windows.
    Q_UNUSED(tree)
    Q_UNUSED(body)
    return -1;
#else
    // The named uid is used both as owner and as group.
    constexpr uid_t nobody = 65534;
    // As root, the whole tree, hidden entries included, is handed to that id first, so the child
    // can still write where folder permissions allow. A failed chown reports -1 and the caller
    // skips.
    if (geteuid() == 0) {
        QDirIterator it(tree, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        if (chown(QFile::encodeName(tree).constData(), nobody, nobody) != 0)
            return -1;
        while (it.hasNext()) {
            if (chown(QFile::encodeName(it.next()).constData(), nobody, nobody) != 0)
                return -1;
        }
    }
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // The group is dropped before the user, since after setuid gives up root the process may
        // no longer change its group. Exit code 77 is reserved for a failed drop.
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(77);
        // The body's return value becomes the exit code; _exit leaves without running the forked
        // test runner's exit handlers or static destructors.
        _exit(body());
    }
    int status = 0;
    // A failed wait, an abnormal end, or the reserved 77 all mean the check could not run, and the
    // caller maps -1 to a skip.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 77)
        return -1;
    return WEXITSTATUS(status);
#endif
}

TEST_F(TemplateSaveTest, ReadOnlyFolderFailsAndKeepsTheEarlierFile)
{
    ASSERT_TRUE(saveTemplate(layout, FormModel2::defaultForm(), "T", false).ok());
    const QByteArray before = read("T/T.json");
    const QString folder = documents.filePath(templates("T"));
    FormModel2 changed = FormModel2::defaultForm(QStringLiteral("T"));
    changed.formWidth = 300;

    // The child removes write permission from T, saves, then gives the permission back before
    // exiting. It returns 0 only when the save failed with a non-empty message.
    const int failed = runWithoutPrivileges(documents.path(), [&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const Result<SavedTemplate> saved = saveTemplate(layout, changed, "T", true);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return !saved.ok() && !saved.error().isEmpty() ? 0 : 1;
    });
    if (failed < 0)
        GTEST_SKIP() << "cannot write as an unprivileged user here";
    EXPECT_EQ(failed, 0) << "the save into a read-only folder did not report an error";
    // The parent confirms the earlier definition is still byte for byte the same.
    EXPECT_EQ(read("T/T.json"), before);
}

} // namespace
