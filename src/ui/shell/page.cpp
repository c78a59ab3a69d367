/*
 * Only stores the context reference, which must outlive the page.
 */
#include "page.h"

namespace quillbox {

Page::Page(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{}

} // namespace quillbox
