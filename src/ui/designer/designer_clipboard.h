#pragma once

#include "ui/designer/designer_env.h"

class QMimeData;

namespace quillbox {

class DesignerSelection;

// Copy, cut and paste of the designer's widgets through the system clipboard. Widgets travel
// in the template file's own form under their own MIME type, with a plain-text copy; a paste
// gives them new ids and fill orders, 20 further right and down in the same template, the
// same place in another one, and copies their image files into this template's folder. Text
// from elsewhere becomes a text widget, a picture an image widget with the picture copied in.

// The selection's widgets as clipboard data; null when nothing is selected.
QMimeData *selectionMimeData(const DesignerEnv &env, const DesignerSelection &selection);
void copySelection(const DesignerEnv &env, const DesignerSelection &selection);
// Copy, then delete as one undo step.
void cutSelection(DesignerEnv &env, DesignerSelection &selection);
// Adds what `data` holds as one undo step and selects it; false when it held nothing usable
// (a failure is shown in the snack bar).
bool pasteMimeData(DesignerEnv &env, DesignerSelection &selection, const QMimeData &data);
bool pasteFromClipboard(DesignerEnv &env, DesignerSelection &selection);

} // namespace quillbox
