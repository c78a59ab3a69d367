#pragma once

#include "core/model/form_model.h"
#include "core/result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quillbox {

// What the designer needs to come back as it was after a crash: the template as edited and the
// name it was opened under (none for a new template).
struct TemplateRecoveryCopy
{
    std::optional<QString> templateName;
    FormModel2 model;

    bool operator==(const TemplateRecoveryCopy &) const = default;
};

// Recovery copies of templates lie beside those of dockets, told apart by this prefix.
inline constexpr char templateRecoveryPrefix[] = "template-";

// A copy holds one definition (pictures stay in their files), so a definition's limit and a
// little room for the wrapper bound what is read back.
qint64 maxTemplateRecoveryBytes();

QByteArray encodeTemplateRecoveryCopy(const TemplateRecoveryCopy &copy);
// The file may be damaged or planted: it is checked as any definition is before use.
Result<TemplateRecoveryCopy> decodeTemplateRecoveryCopy(const QByteArray &bytes);

} // namespace quillbox
