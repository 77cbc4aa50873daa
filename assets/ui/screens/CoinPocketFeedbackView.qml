import QtQuick
import Tovenmark

View {
    z: Layer.bar

    FlyingCoin { objectName: "imageCoinA"; sprite: "pieces/puck-1" }
    FlyingCoin { objectName: "imageCoinA"; sprite: "pieces/puck-1" }
    FlyingCoin { objectName: "imageCoinA"; sprite: "pieces/puck-1" }
    FlyingCoin { objectName: "imageCoinA"; sprite: "pieces/puck-1" }
    FlyingCoin { objectName: "imageCoinA"; sprite: "pieces/puck-1" }
    FlyingCoin { objectName: "imageCoinA"; sprite: "pieces/puck-1" }
    FlyingCoin { objectName: "imageCoinB"; sprite: "pieces/puck-0" }
    FlyingCoin { objectName: "imageCoinB"; sprite: "pieces/puck-0" }
    FlyingCoin { objectName: "imageCoinB"; sprite: "pieces/puck-0" }
    FlyingCoin { objectName: "imageCoinB"; sprite: "pieces/puck-0" }
    FlyingCoin { objectName: "imageCoinB"; sprite: "pieces/puck-0" }
    FlyingCoin { objectName: "imageCoinB"; sprite: "pieces/puck-0" }
    FlyingCoin { objectName: "imageCoinKing"; sprite: "pieces/queen" }
}
