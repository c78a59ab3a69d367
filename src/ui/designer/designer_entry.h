#pragma once

#include <QString>

namespace quillbox {

struct AppContext;

// Opens the designer on a new, unnamed template.
void openNewTemplateDesigner(AppContext &context);
// Opens the designer on the saved template `templateName` (templates/NAME/NAME.json). A file
// that cannot be read shows "Open: " and the error on the current page instead.
void openTemplateDesigner(AppContext &context, const QString &templateName);

} // namespace quillbox
