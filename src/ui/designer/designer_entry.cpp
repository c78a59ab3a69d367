#include "designer_entry.h"

#include "core/docket/docket_model.h"
#include "core/model/template_document.h"
#include "ui/shell/page.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/snack_bar.h"

#include <QLabel>
#include <QUndoStack>
#include <QVBoxLayout>

#include <optional>

namespace quillbox {
namespace {

// Holds the document and its undo stack until the canvas page takes its place.
class LayoutEditorPage : public Page
{
public:
    LayoutEditorPage(AppContext &context, FormModel2 model)
        : Page(context)
        , m_document(std::move(model), this)
        , m_undoStack(this)
    {
        setObjectName(QStringLiteral("layoutEditorPage"));
        auto *layout = new QVBoxLayout(this);
        auto *name = new QLabel(m_document.model().name.value_or(QString()));
        name->setObjectName(QStringLiteral("templateNameLabel"));
        name->setAlignment(Qt::AlignCenter);
        layout->addWidget(name);
    }

    QString title() const override { return texts().editForm(); }
    std::optional<QString> helpTopicId() const override
    {
        return QStringLiteral("templates.template_size_orientation");
    }

private:
    TemplateDocument m_document;
    QUndoStack m_undoStack;
};

} // namespace

void openNewTemplateDesigner(AppContext &context)
{
    context.pages->push(new LayoutEditorPage(context, FormModel2::defaultForm()));
}

void openTemplateDesigner(AppContext &context, const QString &templateName)
{
    Result<FormModel2> model = readNamedFolderModel(context.storage.formTemplatesDir, templateName);
    if (!model) {
        if (Page *page = context.pages->currentPage())
            SnackBar::show(page, context.texts().open() + QStringLiteral(": ") + model.error());
        return;
    }
    context.pages->push(new LayoutEditorPage(context, std::move(model).value()));
}

} // namespace quillbox
