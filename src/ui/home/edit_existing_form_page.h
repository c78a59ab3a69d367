#pragma once

#include "ui/docket/docket_list_pages.h"

namespace quillbox {

// "Form Templates": every saved template, each with "Open" (the designer) and "Delete". The
// built-in templates cannot be deleted. The list is read again after a deletion and whenever
// the page comes back to the top (the designer may have saved a new template).
class EditExistingFormPage : public NamedListPage
{
    Q_OBJECT

public:
    explicit EditExistingFormPage(AppContext &context, QWidget *parent = nullptr);
    QString title() const override;
    std::optional<QString> helpTopicId() const override { return std::nullopt; }

protected:
    QString emptyText() const override;
    QWidget *buildCard(const QString &name) override;

private:
    void loadTemplates();
    void openTemplate(const QString &name);
    void deleteTemplate(const QString &name);
};

} // namespace quillbox
