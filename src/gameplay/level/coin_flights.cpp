/*
 * Makes coins on the canvas layer, moves them along a curve to the shop button, and settles the
 * tickets they stand for. Flying changes no balance: the caller has to land the ticket itself.
 */
#include "gameplay/level/coin_flights.h"

#include "core/progress/game_data_controller.h"
#include "engine/random.h"
#include "engine/spawn.h"
#include "engine/stage.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"

Node* CoinFlights::spawnCoin(QPointF at) const
{
    Node* coin = spawn(CoinImageWidth, canvas);
    coin->setCanvasPosition(at);
    return coin;
}

Tween CoinFlights::fly(Node* coin, QPointF endHandle, QPointF startHandle, Seconds lingering) const
{
    const tween::Path path{coin->canvasPosition(), endHandle, startHandle, coinposofshop->canvasPosition()};
    return tween::moveAlong(coin, path, 0.5s).onComplete([=] {
        callAfter(coin, lingering, [=] { destroyItem(coin); });
    });
}

void CoinFlights::land(CoinsInFlight::Ticket ticket)
{
    progress().coinsInFlight.land(ticket);
    levelManager().buttons->showCredit();
}

int CoinFlights::randomBend(int smallestPart, int largestPart)
{
    // The larger divisor gives the lower bound: on a canvas 1080 wide, (8, 5) draws from 135 up to
    // 216.
    return Random::range(Stage::canvasWidth / smallestPart, Stage::canvasWidth / largestPart);
}

QPointF CoinFlights::pointOf(const Node* node, int horizontal, int vertical)
{
    // A node of 200 by 80 centred on (500, 300) has its (-1, 1) point at (400, 340).
    return node->canvasPosition() + QPointF(horizontal * node->width(), vertical * node->height()) / 2;
}
