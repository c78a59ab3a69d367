#pragma once

class QWidget;

namespace quillbox {

struct AppContext;

// "Documents folder…": the user picks the folder that holds the `quillbox` tree (one shared
// with other computers, say); the current documents move or are copied there, or the ones
// already there are used. The work runs in the background with a progress window; then every
// page makes way for a new home page on the new folder.
void changeDocumentsFolder(AppContext &context, QWidget *page);

} // namespace quillbox
