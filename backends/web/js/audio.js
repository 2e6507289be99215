// WebAudio: two channels (effects, music), each one clip at a time through its own gain.
// Browsers start sound only after a touch: until then effects are dropped and the music waits.
// Making the audio context can take a browser long, too long for the first touch: the page
// makes it while its files download (Module.audioContext), and the touch only resumes it.
mergeInto(LibraryManager.library, {
  $CorvelaAudio__postset: 'CorvelaAudio.buffers = new Map();',
  $CorvelaAudio: {
    context: null,
    unlocked: false,
    buffers: null,  // clip -> Promise of an AudioBuffer, made when the page runs
    channels: [],
    channel: function(index) {
      while (CorvelaAudio.channels.length <= index) {
        CorvelaAudio.channels.push({gain: null, source: null, clip: '', loop: false,
                                    volume: 1, muted: false, serial: 0});
      }
      return CorvelaAudio.channels[index];
    },
    level: function(channel) { return channel.muted ? 0 : channel.volume; },
    unlock: function() {
      if (!CorvelaAudio.unlocked) {
        if (!CorvelaAudio.context) {
          var Context = window.AudioContext || window.webkitAudioContext;
          if (Module.audioContext) CorvelaAudio.context = Module.audioContext;
          else if (Context) CorvelaAudio.context = new Context();
          else return;
        }
        CorvelaAudio.unlocked = true;
        CorvelaAudio.channels.forEach(function(channel) {
          if (channel.loop && channel.clip) CorvelaAudio.start(channel, channel.clip, true);
        });
      }
      if (CorvelaAudio.context.state === 'suspended') CorvelaAudio.context.resume();
    },
    buffer: function(clip) {
      var known = CorvelaAudio.buffers.get(clip);
      if (known) return known;
      known = fetch('assets/' + clip + '.ogg')
        .then(function(response) {
          if (!response.ok) throw new Error('HTTP ' + response.status);
          return response.arrayBuffer();
        })
        .then(function(bytes) { return CorvelaAudio.context.decodeAudioData(bytes); })
        .catch(function(error) {
          console.log('audio: ' + clip + ' does not play: ' + error);
          return null;
        });
      CorvelaAudio.buffers.set(clip, known);
      return known;
    },
    stop: function(channel) {
      channel.serial++;
      if (channel.source) {
        try { channel.source.stop(); } catch (error) {}
        channel.source = null;
      }
    },
    start: function(channel, clip, loop) {
      CorvelaAudio.stop(channel);
      channel.clip = clip;
      channel.loop = loop;
      var context = CorvelaAudio.context;
      if (!context) return;
      if (!channel.gain) {
        channel.gain = context.createGain();
        channel.gain.connect(context.destination);
      }
      channel.gain.gain.value = CorvelaAudio.level(channel);
      var serial = channel.serial;
      CorvelaAudio.buffer(clip).then(function(buffer) {
        // Another clip or a stop came while this one loaded.
        if (!buffer || channel.serial !== serial) return;
        var source = context.createBufferSource();
        source.buffer = buffer;
        source.loop = loop;
        source.connect(channel.gain);
        source.start();
        channel.source = source;
      });
    },
  },

  corvela_audio_listen__deps: ['$CorvelaAudio'],
  corvela_audio_listen: function() {
    ['pointerdown', 'keydown'].forEach(function(type) {
      window.addEventListener(type, CorvelaAudio.unlock, true);
    });
  },
  corvela_audio_play__deps: ['$CorvelaAudio'],
  corvela_audio_play: function(index, clipPtr, loop) {
    var channel = CorvelaAudio.channel(index);
    var clip = UTF8ToString(clipPtr);
    if (!CorvelaAudio.unlocked) {
      // Nothing sounds before the first touch; the music then starts where it is asked for.
      CorvelaAudio.stop(channel);
      channel.clip = loop ? clip : '';
      channel.loop = !!loop;
      return;
    }
    CorvelaAudio.start(channel, clip, !!loop);
  },
  corvela_audio_stop__deps: ['$CorvelaAudio'],
  corvela_audio_stop: function(index) {
    var channel = CorvelaAudio.channel(index);
    CorvelaAudio.stop(channel);
    channel.clip = '';
    channel.loop = false;
  },
  corvela_audio_set__deps: ['$CorvelaAudio'],
  corvela_audio_set: function(index, volume, muted) {
    var channel = CorvelaAudio.channel(index);
    channel.volume = volume;
    channel.muted = !!muted;
    if (channel.gain) channel.gain.gain.value = CorvelaAudio.level(channel);
  },
});
