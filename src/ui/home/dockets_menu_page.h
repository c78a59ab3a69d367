#pragma once

#include "ui/home/menu_page.h"

namespace quillbox {

// Start, reopen, export and import dockets, and view the completed ones.
class DocketsMenuPage : public MenuPage
{
    Q_OBJECT

public:
    explicit DocketsMenuPage(AppContext &context, QWidget *parent = nullptr);

    QString title() const override;
    void retranslate() override;

private:
    MenuButton *m_create;
    MenuButton *m_editDraft;
    MenuButton *m_export;
    MenuButton *m_import;
    MenuButton *m_completed;
};

} // namespace quillbox
