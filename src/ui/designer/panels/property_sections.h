#pragma once

#include "core/model/form_model.h"

#include <QWidget>

#include <vector>

namespace quillbox {

class PropertyPanel;

// One part of the property panel: the properties of one kind of widget.
class PropertySection : public QWidget
{
    Q_OBJECT

public:
    explicit PropertySection(PropertyPanel &panel);

    // Whether the section edits this selection (never empty).
    virtual bool accepts(const std::vector<const FormWidgetModel *> &widgets) const = 0;
    // Shows the values of `widget`, the primary one of the selection. Fields keep what is
    // typed into them when the value is the same.
    virtual void showValues(const FormWidgetModel &widget) = 0;

protected:
    PropertyPanel &m_panel;
};

// Every section, in the panel's order: the kind's own section first, the widget's box last.
std::vector<PropertySection *> makePropertySections(PropertyPanel &panel);

// Made in text_properties.cpp (text, image, box) and field_properties.cpp (input, signature).
PropertySection *makeTextSection(PropertyPanel &panel);
PropertySection *makeImageSection(PropertyPanel &panel);
PropertySection *makeBoxSection(PropertyPanel &panel);
PropertySection *makeInputSection(PropertyPanel &panel);
PropertySection *makeSignatureSection(PropertyPanel &panel);

// True when every widget is of `type`.
bool allOfType(const std::vector<const FormWidgetModel *> &widgets, FormWidgetType type);

} // namespace quillbox
