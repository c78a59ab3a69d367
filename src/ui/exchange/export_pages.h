#pragma once

#include "ui/docket/docket_list_pages.h"

class QAction;

namespace quillbox {

// The templates that can be exported, each with "Export".
class ExportTemplatesPage : public NamedListPage
{
    Q_OBJECT

public:
    explicit ExportTemplatesPage(AppContext &context, QWidget *parent = nullptr);
    QString title() const override;
    std::optional<QString> helpTopicId() const override { return std::nullopt; }

protected:
    QString emptyText() const override;
    QWidget *buildCard(const QString &name) override;
};

// The drafts that can be exported, each with "Export", and a refresh action.
class ExportDraftDocketsPage : public NamedListPage
{
    Q_OBJECT

public:
    explicit ExportDraftDocketsPage(AppContext &context, QWidget *parent = nullptr);
    QString title() const override;
    std::optional<QString> helpTopicId() const override { return std::nullopt; }
    QList<QAction *> appBarActions() const override { return {m_refresh}; }
    void retranslate() override;

protected:
    QString emptyText() const override;
    QWidget *buildCard(const QString &name) override;

private:
    void loadDrafts();
    QAction *m_refresh;
};

} // namespace quillbox
