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
    failedWrites: 0,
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

  // kind 0 deletes, 1 puts the integer, 2 the text.
  corvela_store_write__deps: ['$CorvelaStore'],
  corvela_store_write: function(storePtr, keyPtr, kind, number, textPtr) {
    if (CorvelaStore.state !== 1) return;
    var store = UTF8ToString(storePtr);
    var key = UTF8ToString(keyPtr);
    var transaction;
    try {
      transaction = CorvelaStore.db.transaction(store, 'readwrite');
      var objects = transaction.objectStore(store);
      if (kind === 0) objects.delete(key);
      else objects.put(kind === 1 ? {i: number} : {s: UTF8ToString(textPtr)}, key);
    } catch (error) {
      CorvelaStore.failedWrites++;
      console.log('preferences: a write of ' + key + ' failed: ' + error);
      return;
    }
    transaction.onerror = function() {
      CorvelaStore.failedWrites++;
      console.log('preferences: a write of ' + key + ' failed: ' + transaction.error);
    };
  },
});
