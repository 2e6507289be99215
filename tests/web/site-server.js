// The site's server (scripts/serve-web.py) for the page checks and the web benchmark: it
// notes every answer it sends in `requests` ({method, path, status, bytes, at}).
'use strict';
const { spawn } = require('child_process');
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

module.exports = { serve, stop };
