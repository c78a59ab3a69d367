#pragma once

#include "render/page_renderer.h"
#include "ui/designer/designer_env.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QScrollArea;
class QUndoCommand;
class QVBoxLayout;

namespace quillbox {

class DesignerSelection;
class PropertySection;

// The designer's property panel: the selection's properties, edited live. A section per kind
// of widget (text, input, signature, image) shows when every selected widget is of that kind,
// and the widget section (border, background) always; the values shown are the primary
// widget's, and a change goes to every selected widget. Each change is one undo step; typing
// into one field or moving one slider merges into one step until the focus leaves it.
class PropertyPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int panelWidth = 252;

    PropertyPanel(DesignerEnv &env, DesignerSelection &selection, ImageCachePtr images,
                  QWidget *parent = nullptr);

    // Builds the sections again in the current language.
    void retranslate();
    // Shows the selection's values again.
    void refresh();

    DesignerEnv &env() const { return m_env; }
    const ImageCachePtr &images() const { return m_images; }
    // The selected widgets still in the document, the primary first.
    std::vector<const FormWidgetModel *> widgets() const;
    // Applies `edit` to a copy of every selected widget and pushes them as one step. Calls with
    // `continuing` for the same `property` of the same widgets, with nothing else pushed in
    // between, merge into that step until endEdit().
    void change(const QString &property, const std::function<void(FormWidgetModel &)> &edit,
                bool continuing = false);
    // The same for the style (border, background) of every selected widget, as a style step.
    void changeStyle(const QString &property, const std::function<void(FormWidgetStyle &)> &edit,
                     bool continuing = false);
    // The next change is a step of its own.
    void endEdit();
    // Keys typed into the fields under `root` stay there, and leaving one ends its edit.
    void watch(QWidget *root);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void documentChanged(DocumentChange change, const QString &widgetId);
    // Pushes the step `command` makes for the edit number it is given, merging a continuing
    // change of `property` of the widgets `ids` into the edit before.
    void push(const QString &property, const QStringList &ids, bool continuing,
              const std::function<QUndoCommand *(int edit)> &command);

    DesignerEnv &m_env;
    DesignerSelection &m_selection;
    ImageCachePtr m_images;
    QLabel *m_title;
    QLabel *m_hint;
    QScrollArea *m_scroll;
    QVBoxLayout *m_column = nullptr;
    std::vector<PropertySection *> m_sections;
    // Set while the panel pushes its own change: the fields already show it.
    bool m_applying = false;
    // Changes came while the panel was hidden.
    bool m_stale = true;
    // The edit that a continuing change merges into.
    int m_edit = 0;
    QString m_editProperty;
    QStringList m_editIds;
    int m_editIndex = -1;
};

} // namespace quillbox
