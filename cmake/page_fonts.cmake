# The font files of the page's faces (render/text_block.cpp pageFontFamilies), as Debian's font
# packages install them. Linux uses them from there; the Windows build carries copies.
set(QUILLBOX_PAGE_FONT_FILES
    /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSans-Italic.ttf
    /usr/share/fonts/truetype/noto/NotoSans-BoldItalic.ttf
    /usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf
    /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
    /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf
)
# Their licences, shipped beside them.
set(QUILLBOX_PAGE_FONT_LICENSES
    /usr/share/doc/fonts-noto-core/copyright
    /usr/share/doc/fonts-noto-cjk/copyright
    /usr/share/doc/fonts-dejavu-core/copyright
)
