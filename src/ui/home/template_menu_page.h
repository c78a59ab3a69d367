/*
 * Declares the templates menu page, which keeps its four menu buttons so that their labels can be
 * reset whenever the language changes.
 */
#pragma once

#include "ui/home/menu_page.h"

namespace quillbox {

// Create, edit, export and import templates.
class TemplateMenuPage : public MenuPage
{
    Q_OBJECT

public:
    explicit TemplateMenuPage(AppContext &context, QWidget *parent = nullptr);

    QString title() const override;
    void retranslate() override;

private:
    MenuButton *m_create;
    MenuButton *m_edit;
    MenuButton *m_export;
    MenuButton *m_import;
};

} // namespace quillbox
