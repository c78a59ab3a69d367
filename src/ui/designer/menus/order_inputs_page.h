#pragma once

#include "core/model/form_model.h"
#include "ui/shell/page.h"

#include <QList>
#include <QPointer>

#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace quillbox {

// The order in which the fill page presents a template's inputs and signatures: one card per
// field, moved by dragging its handle or with Alt+Up / Alt+Down. The page changes nothing
// itself: Save hands the new order to whoever opened it through finished().
class OrderInputsPage : public Page
{
    Q_OBJECT

public:
    OrderInputsPage(AppContext &context, const FormModel2 &form, QWidget *parent = nullptr);

    QString title() const override;
    std::optional<QString> helpTopicId() const override;
    void retranslate() override;

    // The widget ids in the order shown.
    std::vector<QString> orderedIds() const;
    // The text a row shows: the caption, else the field's name, else the type's word.
    static QString rowText(const FormWidgetModel &widget);

    // Moves the row at `from` into the gap before `gap` (both counted before the move).
    void moveRow(int from, int gap);

signals:
    // Save (true, with the ids in their new order) or Cancel (false); the page then closes.
    void finished(bool saved, const std::vector<QString> &ids);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Row
    {
        QString id;
        QString text;
        bool isSignature = false;
        QFrame *card = nullptr;
        QWidget *handle = nullptr;
    };

    QFrame *makeRowCard(Row &row);
    int rowOfCard(const QObject *object) const;
    int rowOfHandle(const QObject *object) const;
    // The gap (0..rows) nearest to a point of the list, in the list's coordinates.
    int gapAt(int listY) const;
    void showDropIndicator(int gap);
    void finish(bool saved);

    std::vector<Row> m_rows;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QFrame *m_dropIndicator = nullptr;
    QLabel *m_emptyText = nullptr;
    QPushButton *m_cancelButton;
    QPushButton *m_saveButton;
    int m_dragRow = -1;
    bool m_finished = false;
};

} // namespace quillbox
