#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace corvane {

// A push button that shows one picture instead of its caption and is exactly as big as the
// picture. The caption still gives the button its mnemonic and its accessible name.
class CPictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CPictureButton(const QString& caption, QWidget* parent = nullptr);

    // Also resizes the button to the picture.
    void SetPicture(int bitmapId);
    int Picture() const { return m_bitmapId; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    int m_bitmapId = 0;
};

}  // namespace corvane
