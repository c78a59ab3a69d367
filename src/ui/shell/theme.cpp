#include "theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace quillbox {

void applyTheme()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QColor primary(0x19, 0x76, 0xD2);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xFA, 0xFA, 0xFC));
    palette.setColor(QPalette::WindowText, QColor(0x1C, 0x1B, 0x1F));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF2, 0xF4, 0xF8));
    palette.setColor(QPalette::Text, QColor(0x1C, 0x1B, 0x1F));
    palette.setColor(QPalette::Button, QColor(0xF4, 0xF6, 0xFA));
    palette.setColor(QPalette::ButtonText, QColor(0x1C, 0x1B, 0x1F));
    palette.setColor(QPalette::Highlight, primary);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, primary);
    palette.setColor(QPalette::ToolTipBase, QColor(0x32, 0x32, 0x32));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x79, 0x74, 0x7E));
    QApplication::setPalette(palette);

    qApp->setStyleSheet(QStringLiteral(R"(
#appBar { background: #1976D2; }
#appBar QLabel#appBarTitle { color: white; font-size: 20px; font-weight: 500; }
#appBar QToolButton { color: white; border: none; border-radius: 20px; padding: 8px;
                      font-size: 18px; min-width: 24px; min-height: 24px; }
#appBar QToolButton { qproperty-iconSize: 24px 24px; }
#appBar QToolButton:hover { background: rgba(255, 255, 255, 0.16); }
#appBar QToolButton:pressed { background: rgba(255, 255, 255, 0.28); }
#appBar QToolButton::menu-indicator { image: none; width: 0; }
#appBar QToolButton#appTopMenuButton { font-size: 24px; font-weight: 700; }
#appBar QToolButton#sortActionButton { font-size: 12px; border-radius: 6px; }
QPushButton[role="primary"] { background: #1976D2; color: white; border: none;
                              border-radius: 6px; padding: 8px 18px; font-weight: 600; }
QPushButton[role="primary"]:hover { background: #1E88E5; }
QPushButton[role="primary"]:pressed { background: #1565C0; }
QPushButton[role="primary"]:disabled { background: #B0BEC5; }
QPushButton[role="destructive"] { background: #D32F2F; color: white; border: none;
                                  border-radius: 6px; padding: 8px 18px; font-weight: 600; }
QPushButton[role="destructive"]:hover { background: #E53935; }
QPushButton[flat="true"] { color: #1976D2; border: none; padding: 8px 14px; font-weight: 600; }
QPushButton[flat="true"]:hover { background: rgba(25, 118, 210, 0.08); border-radius: 6px; }
QPushButton.MenuButton { background: white; color: #1565C0; border: 1px solid #D6DEEA;
                         border-radius: 12px; font-weight: 600; }
QPushButton.MenuButton:hover { background: #F0F6FD; border-color: #90BDEB; }
QPushButton.MenuButton:pressed { background: #DCEBFA; }
QPushButton.MenuButton:focus { border: 2px solid #1976D2; }
QPushButton.MenuButton:disabled { color: #9AA5B1; background: #F3F5F8; border-color: #E3E7ED; }
QMenu { background: white; border: 1px solid #D6DEEA; padding: 6px 0; }
QMenu::item { padding: 14px 32px 14px 20px; }
QMenu::item:selected { background: #E3F0FC; color: #1C1B1F; }
)"));
}

} // namespace quillbox
