// A socket.io server for our client to talk to. It logs what happens, and pings fast so that a missed pong shows.
import { createServer } from "node:http";
import { Server } from "socket.io";

const http = createServer();
const io = new Server(http, { transports: ["websocket"], pingInterval: 100, pingTimeout: 5000 });

io.use((socket, next) => next(socket.handshake.auth.token === "valid" ? undefined : new Error("refused")));

io.on("connection", (socket) => {
  let pongs = 0;
  socket.conn.on("heartbeat", () => ++pongs === 2 && socket.emit("ponged", {}));
  socket.on("echo", (payload) => socket.emit("echoed", payload));
  socket.on("cut", () => socket.conn.close());
  socket.on("disconnect", (reason) => console.log(`gone: ${reason}`));
});

http.listen(0, "127.0.0.1", () => console.log(`port ${http.address().port}`));
