#pragma once

class QWidget;

namespace quillbox {

struct AppContext;

// "Numbering series…": asks for this computer's series (what "{series}" stands for in
// numbering patterns), starting from the one in use, and keeps a valid answer.
void askNumberingSeries(AppContext &context, QWidget *page);

} // namespace quillbox
