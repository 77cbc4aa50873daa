import QtQuick
import Tovenmark

Art { visible: false; width: 56; height: 56 }
