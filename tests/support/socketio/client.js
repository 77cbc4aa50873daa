// Two friends on socket.io-client against our server: node client.js PORT LOGIN_JSON LOGIN_JSON
import assert from "node:assert/strict";
import { io } from "socket.io-client";

const [port, ...logins] = process.argv.slice(2);
const [asha, bimal] = logins.map((text) => JSON.parse(text));
setTimeout(() => assert.fail("an awaited event never came"), 60_000);

const next = (emitter, event) => new Promise((resolve) => emitter.once(event, resolve));
const open = (token, path = "") =>
  io(`http://127.0.0.1:${port}${path}`, { transports: ["websocket"], auth: { token }, forceNew: true, reconnection: false });

async function register(me, friend) {
  const socket = open(me.token);
  await next(socket, "connect");
  socket.emit("addUser", { facebookId: me.socialId, friendIds: friend.socialId, playerName: me.socialName });
  return [socket, await next(socket, "onGetOnlineFriends")];
}

assert.equal((await next(open("forged"), "connect_error")).message, "Not signed in");
assert.equal((await next(open(asha.token, "/admin"), "connect_error")).message, "Invalid namespace");

const [ashaSocket, nobody] = await register(asha, bimal);
assert.deepEqual(nobody, { friends: [] });
const cameOnline = next(ashaSocket, "onFriendOnline");
const [bimalSocket, online] = await register(bimal, asha);
assert.deepEqual(online, { friends: [asha.socialId] });
assert.deepEqual(await cameOnline, { id: bimal.socialId });

await next(bimalSocket.io, "ping");

const terms = { roomName: asha.socialId + bimal.socialId, roomIndex: 3, gameMode: 1, gameType: 2 };
const challenge = { challenger: asha.socialId, receiver: bimal.socialId, ...terms, fName: "Asha" };
ashaSocket.emit("sendChallenge", challenge, () => {});
assert.deepEqual(await next(bimalSocket, "onGetChallenge"), { data: challenge });

const accepted = { challenger: asha.socialId, receiver: bimal.socialId, res: 0, ...terms };
bimalSocket.emit("manageChallenge", accepted);
assert.deepEqual(await next(ashaSocket, "onChallengeResponse"), { data: accepted });

const wait = { challenger: bimal.socialId, receiver: asha.socialId, res: 2, ...terms };
ashaSocket.emit("manageChallenge", wait);
assert.deepEqual(await next(bimalSocket, "onChallengeResponse"), { data: wait });

bimalSocket.close();
assert.deepEqual(await next(ashaSocket, "onFriendOffline"), { id: bimal.socialId });
process.exit(0);
