// The site's server (scripts/serve-web.py) for the page checks and the web benchmark: it
// notes every answer it sends in `requests` ({method, path, status, bytes, at}), the service
// worker's fetches among them. `sink` stands in for every other host.
'use strict';
const { spawn } = require('child_process');
const net = require('net');
const path = require('path');

// `network` paces the answers: {latency: ms, rate: kbit/s}, none by default.
function serve(folder, { port = 0, network = { latency: 0, rate: 0 } } = {}) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(__dirname, '../../scripts/serve-web.py'), folder,
                                     '--port', String(port), '--log',
                                     '--latency', String(network.latency),
                                     '--rate', String(network.rate)],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    const site = { server, url: null, port: 0, requests: [] };
    site.stopped = new Promise((done) => server.on('exit', done));
    let pending = '';
    server.stdout.on('data', (data) => {
      pending += String(data);
      const lines = pending.split('\n');
      pending = lines.pop();
      for (const line of lines) {
        const serving = /^serving .* on (http:\/\/[^ ]+:(\d+)\/)$/.exec(line);
        if (serving) {
          site.url = serving[1];
          site.port = Number(serving[2]);
          resolve(site);
        }
        const request = /^request (\S+) (\S+) (\d+) (\d+)/.exec(line);
        if (request) {
          site.requests.push({ method: request[1], path: request[2], status: Number(request[3]),
                               bytes: Number(request[4]), at: Date.now() });
        }
      }
    });
    server.on('exit', (code) => reject(new Error('the server ended with ' + code)));
  });
}

async function stop(site) {
  site.server.kill();
  await site.stopped;
}

// The host a TLS ClientHello names (its server_name extension), or null.
function helloHost(data) {
  try {
    if (data[0] !== 0x16 || data[5] !== 0x01) return null;
    let at = 9 + 2 + 32;                         // record and handshake headers, version, random
    at += 1 + data[at];                          // session id
    at += 2 + data.readUInt16BE(at);             // cipher suites
    at += 1 + data[at];                          // compression methods
    const end = at + 2 + data.readUInt16BE(at);
    for (at += 2; at + 4 <= end;) {
      const type = data.readUInt16BE(at);
      const length = data.readUInt16BE(at + 2);
      if (type === 0) return data.toString('latin1', at + 9, at + 9 + data.readUInt16BE(at + 7));
      at += 4 + length;
    }
  } catch (error) {}
  return null;
}

// Chromium's own services (updates, network time, sign-in, hints) call home whatever its
// switches say: their connections are marked `browser`. They speak TLS to these hosts, or
// plain HTTP without the Sec-Fetch-Mode header that every request of a page or worker has.
const BROWSER_HOSTS = /(^|\.)(google\.com|googleapis\.com|gvt1\.com|gstatic\.com)$/;

// Where the browser's every other host leads (Chromium's --host-resolver-rules map them all
// here): each connection is noted in `attempts` ({host, first, browser, at}) and closed
// unanswered, so that a request from the page or its service worker to another host both
// fails and is seen.
function sink() {
  return new Promise((resolve) => {
    const attempts = [];
    const server = net.createServer((socket) => {
      let noted = false;
      const note = (data) => {
        if (noted) return;
        noted = true;
        const text = data.toString('latin1');
        const header = /\r\nHost: *([^\r\n:]*)/i.exec(text);
        const named = header ? null : helloHost(data);
        const host = header ? header[1] : named || '(unnamed)';
        const browser = header ? !/\r\nSec-Fetch-Mode:/i.test(text)
                               : named !== null && BROWSER_HOSTS.test(named);
        attempts.push({ host, browser, at: Date.now(),
                        first: header ? text.split('\r\n')[0].slice(0, 80) : 'TLS' });
        socket.destroy();
      };
      socket.on('data', note);
      socket.on('error', () => {});
      // A connection made ahead (a preconnect) that sends nothing is an attempt as well.
      socket.setTimeout(1000, () => note(Buffer.alloc(0)));
    });
    server.listen(0, '127.0.0.1', () => resolve({ server, attempts, port: server.address().port }));
  });
}

module.exports = { serve, stop, sink };
