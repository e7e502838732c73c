FakeAdDialog { title: "Fake rewarded ad" }
