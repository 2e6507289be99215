// The preferences in IndexedDB: read whole before the game starts, then every write in a
// transaction of its own, committed in order, so that a browser killed a moment after a write
// still has it (a localStorage write can be lost for seconds).
mergeInto(LibraryManager.library, {
  $CorvelaStore: {
    name: 'corvela',
    stores: ['preferences', 'localgames'],
    db: null,
    loaded: {},          // store -> {key: {i: number} | {s: text}}
    state: 0,            // 0 opening, 1 ready, 2 refused (the game plays, nothing is kept)
    problem: '',
    due: {},             // store|key -> the write that failed, until one succeeds
    // Since a write failed, and until every write kept for it has committed again.
    failing: false,
    retrying: 0,         // kept writes on their way again
    // Writes in one transaction of their own, committed together or not at all; `failed`
    // hears why they did not commit.
    attempt: function(writes, failed) {
      var transaction;
      try {
        var stores = [];
        writes.forEach(function(write) {
          if (stores.indexOf(write.store) < 0) stores.push(write.store);
        });
        transaction = CorvelaStore.db.transaction(stores, 'readwrite');
        writes.forEach(function(write) {
          var objects = transaction.objectStore(write.store);
          if (write.kind === 0) objects.delete(write.key);
          else objects.put(write.value, write.key);
        });
      } catch (error) {
        failed(error);
        return;
      }
      transaction.onabort = function() { failed(transaction.error); };
      transaction.oncomplete = function() {
        writes.forEach(function(write) {
          if (write.retried) --CorvelaStore.retrying;
          write.retried = false;
        });
        if (CorvelaStore.retrying === 0 && Object.keys(CorvelaStore.due).length === 0) {
          CorvelaStore.failing = false;
        }
      };
    },
    // Each write alone, as one that failed is tried again.
    attemptOne: function(write) {
      CorvelaStore.attempt([write], function(error) { CorvelaStore.keep(write, error); });
    },
    groups: 0,           // open write groups
    grouped: [],         // their writes, sent together when the last one ends
    keep: function(write, error) {
      if (write.retried) --CorvelaStore.retrying;
      write.retried = false;
      var id = write.store + '|' + write.key;
      // A newer write of the key may have come since: it is what the game shows now.
      if (write.serial < (CorvelaStore.latest[id] || 0)) return;
      if (!(id in CorvelaStore.due)) {
        console.log('preferences: a write of ' + write.key + ' failed, kept to retry: ' + error);
      }
      CorvelaStore.due[id] = write;
      CorvelaStore.failing = true;
    },
    latest: {},          // store|key -> serial of its newest write
    serial: 0,
    send: function(write) {
      var id = write.store + '|' + write.key;
      write.serial = ++CorvelaStore.serial;
      CorvelaStore.latest[id] = write.serial;
      delete CorvelaStore.due[id];
      CorvelaStore.retry();
      if (CorvelaStore.groups > 0) CorvelaStore.grouped.push(write);
      else CorvelaStore.attemptOne(write);
    },
    sendGrouped: function() {
      var writes = CorvelaStore.grouped;
      CorvelaStore.grouped = [];
      if (writes.length === 0) return;
      CorvelaStore.attempt(writes, function(error) {
        writes.forEach(function(write) { CorvelaStore.keep(write, error); });
      });
    },
    retry: function() {
      var due = CorvelaStore.due;
      CorvelaStore.due = {};
      Object.keys(due).forEach(function(id) {
        due[id].retried = true;
        ++CorvelaStore.retrying;
        CorvelaStore.attemptOne(due[id]);
      });
    },
    refuse: function(why) {
      CorvelaStore.state = 2;
      CorvelaStore.problem = String(why || 'storage refused');
      var notice = document.getElementById('storage-notice');
      if (notice) notice.hidden = false;
    },
  },

  corvela_store_open__deps: ['$CorvelaStore'],
  corvela_store_open: function() {
    var request;
    try {
      request = indexedDB.open(CorvelaStore.name, 1);
    } catch (error) {
      CorvelaStore.refuse(error);
      return;
    }
    request.onupgradeneeded = function() {
      CorvelaStore.stores.forEach(function(store) {
        if (!request.result.objectStoreNames.contains(store)) {
          request.result.createObjectStore(store);
        }
      });
    };
    request.onerror = function() { CorvelaStore.refuse(request.error); };
    request.onblocked = function() { CorvelaStore.refuse('the store is blocked by another tab'); };
    request.onsuccess = function() {
      var db = request.result;
      var transaction = db.transaction(CorvelaStore.stores, 'readonly');
      CorvelaStore.stores.forEach(function(store) {
        var values = {};
        CorvelaStore.loaded[store] = values;
        var cursor = transaction.objectStore(store).openCursor();
        cursor.onsuccess = function() {
          var at = cursor.result;
          if (!at) return;
          values[at.key] = at.value;
          at.continue();
        };
      });
      transaction.oncomplete = function() {
        CorvelaStore.db = db;
        CorvelaStore.state = 1;
      };
      transaction.onerror = function() { CorvelaStore.refuse(transaction.error); };
    };
  },

  corvela_store_state__deps: ['$CorvelaStore'],
  corvela_store_state: function() { return CorvelaStore.state; },
  corvela_store_problem__deps: ['$CorvelaStore', '$stringToNewUTF8'],
  corvela_store_problem: function() { return stringToNewUTF8(CorvelaStore.problem); },

  // What the store held at start as JSON: {"key": {"i": 3} or {"s": "text"}}.
  corvela_store_contents__deps: ['$CorvelaStore', '$stringToNewUTF8'],
  corvela_store_contents: function(storePtr) {
    return stringToNewUTF8(JSON.stringify(CorvelaStore.loaded[UTF8ToString(storePtr)] || {}));
  },

  // kind 0 deletes, 1 puts the integer, 2 the text. A write that fails stays due and is
  // tried again before the next one and at every flush, so a value the game shows is not
  // lost because one transaction failed (a full disk, a quota).
  corvela_store_write__deps: ['$CorvelaStore'],
  corvela_store_write: function(storePtr, keyPtr, kind, number, textPtr) {
    if (CorvelaStore.state !== 1) return;
    CorvelaStore.send({store: UTF8ToString(storePtr), key: UTF8ToString(keyPtr), kind: kind,
                       value: kind === 1 ? {i: number} : {s: kind === 2 ? UTF8ToString(textPtr) : ''}});
  },
  // Writes between the two calls go in one transaction: a page closed a moment after has
  // all of them or none.
  corvela_store_begin__deps: ['$CorvelaStore'],
  corvela_store_begin: function() { ++CorvelaStore.groups; },
  corvela_store_end__deps: ['$CorvelaStore'],
  corvela_store_end: function() {
    if (CorvelaStore.groups === 0) return;
    if (--CorvelaStore.groups === 0 && CorvelaStore.state === 1) CorvelaStore.sendGrouped();
  },
  corvela_store_flush__deps: ['$CorvelaStore'],
  corvela_store_flush: function() {
    if (CorvelaStore.state === 1) CorvelaStore.retry();
  },
  // 1 while writes fail (a full disk, a quota): the game tells the player.
  corvela_store_failing__deps: ['$CorvelaStore'],
  corvela_store_failing: function() { return CorvelaStore.failing ? 1 : 0; },
  // Writes that failed and are still due, for the page's checks.
  corvela_store_due__deps: ['$CorvelaStore'],
  corvela_store_due: function() { return Object.keys(CorvelaStore.due).length; },
});
