#pragma once

// How a screen reader meets the two groups of scale buttons: each as one group named by its
// frame's caption, said once on entering it, and each button by its scale alone.
//
// The target buttons lie in their frame, which Qt made the label of each of them: Orca, which
// cannot tell that the buttons form one group, said the caption again at every arrow. The source
// buttons belong to the window and lie over the source frame, which holds the Calculate button
// instead: Orca named no group for them, and named the frame before «Посчитать» as if the
// button were the temperature. So, to a screen reader only, the source frame holds the source
// buttons and the Calculate button stands beside it.
//
// The frames are known by their captions: Qt asks for a control's interface as soon as its
// caption is set, before anything else is known of it. Called before the controls are made.
void speakAsScaleGroups();
