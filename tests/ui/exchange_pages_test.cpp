// Export and import through the menus, with the file dialogs answered by script.

#include "core/docket/docket_model.h"
#include "support/app_test.h"
#include "ui/exchange/export_pages.h"
#include "ui/home/home_page_menu.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/quillbox_app.h"
#include "ui/shell/snack_bar.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace quillbox;

using ExchangePagesTest = AppTest;

TEST_F(ExchangePagesTest, TemplateExportsAndImportsBackThroughTheMenus)
{
    click(current(), "templateMenuButton");
    click(current(), "exportTemplateButton");
    auto *exportPage = qobject_cast<ExportTemplatesPage *>(current());
    ASSERT_NE(exportPage, nullptr);
    saveScreenshot(app.get(), "export_templates");

    TempDir out;
    platform.fileAnswers.enqueue(std::nullopt); // cancelled: nothing happens
    click(current()->findChild<QWidget *>("card_zInvoice"), "exportButton");
    EXPECT_EQ(snack(), QString());
    platform.fileAnswers.enqueue(out.filePath("invoice copy"));
    click(current()->findChild<QWidget *>("card_zInvoice"), "exportButton");
    const QString zip = out.filePath("invoice copy.zip");
    EXPECT_EQ(snack(), "Exported: " + zip);
    EXPECT_TRUE(QFileInfo::exists(zip));
    EXPECT_EQ(platform.dialogTitles.last(), QStringLiteral("Save template zip as…"));
    EXPECT_EQ(platform.suggestedPaths.last(), "zInvoice.zip");

    // Import it into a documents folder that lost the template.
    const QByteArray original = documents.read("quillbox/templates/zInvoice/zInvoice.json");
    QDir(storage.formTemplatesDir + "/zInvoice").removeRecursively();
    app->pages()->requestPop();
    platform.fileAnswers.enqueue(zip);
    click(current(), "importTemplateButton");
    EXPECT_EQ(snack(), "Imported template into \"zInvoice\".");
    EXPECT_EQ(documents.read("quillbox/templates/zInvoice/zInvoice.json"), original);

    platform.fileAnswers.enqueue(out.filePath("missing.zip"));
    click(current(), "importTemplateButton");
    EXPECT_EQ(snack(), "ZIP file not found: " + out.filePath("missing.zip"));
}

TEST_F(ExchangePagesTest, DraftExportPageListsDraftsAndRefreshes)
{
    click(current(), "docketsMenuButton");
    click(current(), "exportDraftDocketButton");
    auto *page = qobject_cast<ExportDraftDocketsPage *>(current());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->findChild<QLabel *>("emptyLabel")->text(), "No draft dockets to export");

    documents.write("quillbox/inuseforms/Job 7/Job 7.json",
                    documents.read("quillbox/templates/zReceipt/zReceipt.json"));
    page->appBarActions().first()->trigger();
    ASSERT_NE(page->findChild<QWidget *>("card_Job 7"), nullptr);

    TempDir out;
    platform.fileAnswers.enqueue(out.filePath("job7.ZIP"));
    click(page->findChild<QWidget *>("card_Job 7"), "exportButton");
    EXPECT_EQ(snack(), "Exported: " + out.filePath("job7.ZIP"));
    EXPECT_EQ(platform.dialogTitles.last(), QStringLiteral("Save draft docket zip as…"));
}
