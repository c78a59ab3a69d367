#pragma once

// The designer's editors and menus driven on their own: a template document with its undo
// stack and environment, beside a new template's designer page that serves as their parent.

#include "support/app_test.h"
#include "ui/designer/designer_entry.h"
#include "ui/designer/designer_env.h"
#include "ui/designer/designer_page.h"

#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

class DesignerEnvTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(
            platform.store.setBoolean(quillbox::DesignerPage::controlsDismissedKey, true).ok());
        // A new template asks for its page size first.
        whenDialogShows([](QDialog *dialog) { dialog->reject(); });
        quillbox::openNewTemplateDesigner(current()->context());
        ASSERT_EQ(current()->objectName(), "layoutEditorPage");
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return qApp->findChildren<QTimer *>(QStringLiteral("dialogAnswer")).isEmpty(); }));
        // The offscreen platform does not hand activation back after a dialog; a desktop does.
        app->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    }

    // The editors and menus work on `model` from now on.
    void useModel(const quillbox::FormModel2 &model)
    {
        document = std::make_unique<quillbox::TemplateDocument>(model);
        env.document = document.get();
        env.undoStack = &stack;
        env.context = &current()->context();
        env.page = current();
    }

    const quillbox::FormWidgetModel &widget(const QString &id) const
    {
        return *document->widget(id);
    }

    std::unique_ptr<quillbox::TemplateDocument> document;
    QUndoStack stack;
    quillbox::DesignerEnv env;
};
