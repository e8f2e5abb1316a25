package org.velmora.engine;

import android.app.Activity;

/** The engine's player class on Android: native code finds the running activity here. */
public final class VelmoraPlayer {
    /** The activity the game runs in; set while it exists, null otherwise. */
    public static Activity currentActivity;

    private VelmoraPlayer() {}
}
