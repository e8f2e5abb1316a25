package org.velmora.engine;

import android.os.Bundle;

import org.libsdl.app.SDLActivity;

/** The game's activity: SDL's window and input, and the player class told which activity runs. */
public class VelmoraActivity extends SDLActivity {
    @Override
    protected void onCreate(Bundle savedInstanceState) {
        VelmoraPlayer.currentActivity = this;
        super.onCreate(savedInstanceState);
    }

    @Override
    protected void onDestroy() {
        if (VelmoraPlayer.currentActivity == this) VelmoraPlayer.currentActivity = null;
        super.onDestroy();
    }
}
