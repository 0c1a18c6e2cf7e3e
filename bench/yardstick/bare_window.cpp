// The least that a Qt Quick program can be: what the game's start-up is measured against.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        "import QtQuick\nWindow { width: 540; height: 960; visible: true; Text { text: 'Merhaba' } }");
    return QGuiApplication::exec();
}
