/*
 * Opens and closes a panel by scaling its body while the backdrop's alpha moves between 0 and 0.5.
 * Both directions share `animate`, which reads `m_isClosing`, so the flag is set before the call.
 * A panel is in `s_all` from construction to destruction, open or not.
 */
#include "ui/popup_node.h"

PopupNode::PopupNode(QQuickItem* parent) : Node(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    hide();
    s_all.append(this);
}

PopupNode::~PopupNode()
{
    s_all.removeOne(this);
}

QList<const PopupNode*> PopupNode::openPanels()
{
    QList<const PopupNode*> open;
    std::ranges::copy_if(s_all, std::back_inserter(open), &PopupNode::isOpen);
    return open;
}

Tween PopupNode::open(Seconds duration)
{
    m_isClosing = false;
    setScale(1);
    show();
    return animate(0, 1, Ease::OutBack, duration);
}

Tween PopupNode::close(Seconds duration)
{
    m_isClosing = true;
    return animate(1, 0, Ease::InBack, duration).onComplete([this] { hide(); });
}

Tween PopupNode::animate(double from, double to, Ease ease, Seconds duration)
{
    constexpr double dimmed = 0.5;
    tween::cancel(this);
    // Drops a close still under way, whose completion would hide a panel that has been opened
    // again.
    tween::cancel(BG);
    // A panel on its way out must not be pressed a second time.
    BG->setEnabled(!m_isClosing);
    BG->setScale(from);
    setBackdropAlpha(from * dimmed);
    tween::value(this, from * dimmed, to * dimmed, duration).onUpdate([this](double alpha) {
        setBackdropAlpha(alpha);
    });
    return tween::scale(BG, to, duration).ease(ease);
}
