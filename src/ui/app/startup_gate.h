#pragma once

#include "ui/shell/page.h"

namespace quillbox {

// The first page: a progress indicator until the first frame has been drawn, then it
// hands over to the home page in its place (there is nothing to go back to).
class StartupGate : public Page
{
    Q_OBJECT

public:
    explicit StartupGate(AppContext &context, QWidget *parent = nullptr);
    QString title() const override { return {}; }

signals:
    void ready();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_painted = false;
};

} // namespace quillbox
