#pragma once

#include "core/model/form_model.h"

// A docket of the template "Invoice" whose one input, "invoice_no", numbers itself after
// `pattern`.
inline quillbox::FormModel2 numberedDocket(const QString &pattern = QStringLiteral("INV-{0000}"))
{
    using namespace quillbox;
    FormModel2 docket;
    docket.name = QStringLiteral("Invoice");
    FormWidgetModel number = FormWidgetModel::textWidget(QStringLiteral("7"), 50, 50);
    number.type = FormWidgetType::input;
    number.text.reset();
    number.input = FormInputProps{};
    number.input->inputName = QStringLiteral("invoice_no");
    number.input->numbering = pattern;
    docket.widgets.push_back(number);
    return docket;
}
