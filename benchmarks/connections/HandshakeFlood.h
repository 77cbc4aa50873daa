#pragma once

/// Prints the honest saves a second without and with the flood, and what became of the flood's sockets.
/// `flooders` sockets are opened at once, each as soon as the last has gone.
int RunHandshakeFlood(int seconds, unsigned flooders);
