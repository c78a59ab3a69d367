#pragma once

#include "core/model/form_model.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// The canonical template of tests/fixtures, with one widget of each kind, plus a text widget
// without a style or field props: what the document tests edit.
namespace canonical_fixture {

inline const QString textId = QStringLiteral("w_1700000000000001");
inline const QString imageId = QStringLiteral("w_1700000000000002");
inline const QString inputId = QStringLiteral("w_1700000000000003");
inline const QString signatureId = QStringLiteral("w_1700000000000004");
inline const QString bareId = QStringLiteral("bare"); // a text widget without a style

inline quillbox::FormModel2 fixtureModel()
{
    using namespace quillbox;
    QFile file(QStringLiteral(QUILLBOX_FIXTURES_DIR "/canonical_template.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    FormModel2 model = FormModel2::fromJsonBytes(file.readAll()).value();
    FormWidgetModel bare;
    bare.id = bareId;
    bare.type = FormWidgetType::text;
    bare.centerX = 100;
    bare.centerY = 100;
    model.widgets.push_back(bare);
    return model;
}

} // namespace canonical_fixture
