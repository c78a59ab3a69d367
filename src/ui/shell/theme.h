#pragma once

namespace quillbox {

// The light theme with blue as its primary colour, for the whole application.
void applyTheme();

} // namespace quillbox
